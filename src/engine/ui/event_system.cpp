/*
 * Finds the elements under each pointer and turns its presses, moves and releases into handler
 * calls. Once per frame update() passes the touches and a real mouse to process(), which hit-tests
 * through raycast(), lets hover() report what is entered or left, and sends down, drag, up and
 * click. raycast() gathers candidates from both scenes through collect() and sorts them front to
 * back. Between frames a Pointer keeps its targets as Ref, because handlers may destroy objects
 * while events are still being sent.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <exception>

#include "engine/core/engine.h"
#include "engine/base/log.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

template <class H>
bool hasHandler(const GameObject& o) {
    for (auto& c : o.components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

template <class H>
GameObject* nearestWith(GameObject* o) {
    for (; o; o = o->parent())
        if (hasHandler<H>(*o)) return o;
    return nullptr;
}

// Handlers may show, hide or destroy things: the targets are taken first and checked again before each call.
template <class H, class F>
void send(GameObject* o, F&& call) {
    if (!o) return;
    std::vector<Ref<Component>> targets;
    for (auto& c : o->components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) targets.emplace_back(c.get());
    for (auto& r : targets) {
        Component* c = r.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        try {
            call(*dynamic_cast<H*>(c));
        } catch (const std::exception& e) {
            log().error("pointer event of {} on '{}' failed: {}", c->typeName(), c->gameObject().path(), e.what());
        }
    }
}

bool contains(const std::vector<Ref<GameObject>>& list, const GameObject* o) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<GameObject>& r) { return r.get() == o; });
}

}  // namespace

// The frame work captures `this`, so the event system must live, at the same address, for as long
// as the engine runs that work.
EventSystem::EventSystem(Engine& engine) : engine_(engine) {
    engine.service<Input>();
    engine.addFrameWork(FramePhase::Events, [this](Engine&) { update(); }, PhaseOrder::PointerEvents);
}

Vec2 EventSystem::screenSize() const {
    const ScreenInfo& s = engine_.service<Input>().screen();
    return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

bool EventSystem::isPointerOverElement(int pointerId) const {
    for (const Pointer& p : pointers_)
        if (p.id == pointerId) return static_cast<bool>(p.hit) || (p.held && p.startedOver);
    return false;
}

// ---------------------------------------------------------------- raycast

void EventSystem::collect(GameObject& o, Vec2 screenPoint, size_t& order) {
    // Skips the whole subtree, whereas the breaks below only stop the scan of this object's
    // components: its children are still visited.
    if (!o.activeSelf()) return;
    for (auto& c : o.components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->raycastTarget || !g->enabled()) continue;
        const Canvas* nearest = o.getComponentInParent<Canvas>();
        if (!nearest || !nearest->enabled()) break;
        if (!o.getComponent<RectTransform>()) {
            warnOnce("interface graphic on '" + o.path() + "' has no RectTransform; pointers pass through it");
            break;
        }
        const CanvasPlacement placed = placeInCanvas(o, screenSize());
        if (!placed.root || !placed.root->enabled()) break;
        Vec2 local;
        if (placed.root->renderMode == CanvasRenderMode::ScreenSpaceOverlay) {
            // Coordinates are taken from the screen's centre here: on an 800 by 600 screen the
            // point (400, 300) becomes (0, 0).
            local = screenPoint - screenSize() * 0.5f;
        } else {
            const std::optional<Vec2> world = screenToWorld ? screenToWorld(screenPoint) : std::nullopt;
            if (!world) break;
            local = placed.root->transform().inverseTransformPoint(Vec3(*world, 0)).xy();
        }
        if (placed.rect.contains(local)) {
            // The outermost canvas decides the layer and the nearest one the sorting order, so a
            // nested canvas can lift its elements over the rest.
            const int layer = placed.root->renderMode == CanvasRenderMode::ScreenSpaceOverlay ? 1 : 0;
            candidates_.push_back({&o, layer, nearest->sortingOrder, order});
        }
        break;  // one hit per object
    }
    ++order;
    for (auto& ch : o.children()) collect(*ch, screenPoint, order);
}

void EventSystem::raycast(Vec2 screenPoint, std::vector<GameObject*>& out) {
    out.clear();
    candidates_.clear();
    size_t order = 0;
    // `order` runs on across both scenes, so at equal layer and sorting order persistent objects
    // are in front. Each candidate has its own number, so the sort below has no ties.
    for (Scene* s : {&engine_.activeScene(), &engine_.persistentScene()})
        for (auto& root : s->roots()) collect(*root, screenPoint, order);
    std::sort(candidates_.begin(), candidates_.end(), [](const Candidate& a, const Candidate& b) {
        if (a.layer != b.layer) return a.layer > b.layer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.order > b.order;
    });
    for (const Candidate& c : candidates_) out.push_back(c.object);
}

GameObject* EventSystem::elementAt(Vec2 screenPoint) {
    raycast(screenPoint, hits_);
    return hits_.empty() ? nullptr : hits_.front();
}

std::optional<Vec2> EventSystem::screenCenterOf(const GameObject& element) const {
    const auto* rt = element.getComponent<RectTransform>();
    if (!rt) return std::nullopt;
    const auto rect = rt->screenRect(screenSize());
    return rect ? std::optional<Vec2>(rect->center()) : std::nullopt;
}

// ---------------------------------------------------------------- pointers

EventSystem::Pointer& EventSystem::pointer(int id) {
    for (Pointer& p : pointers_)
        if (p.id == id) return p;
    pointers_.push_back({});
    pointers_.back().id = id;
    return pointers_.back();
}

void EventSystem::update() {
    Input& in = engine_.service<Input>();
    for (Pointer& p : pointers_) p.seen = false;
    // By finger id, not by reference: a handler may run a frame's worth of game code.
    for (const Touch& t : std::vector<Touch>(in.touches())) {
        const bool up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        process(pointer(t.fingerId), t.position, t.phase == TouchPhase::Began, !up, up,
                t.phase == TouchPhase::Canceled, up);
    }
    if (in.mouseIsReal())
        process(pointer(kMousePointer), in.mousePosition(), in.wasMouseButtonPressed(0), in.isMouseButtonHeld(0),
                in.wasMouseButtonReleased(0), false, false);
    else
        for (Pointer& p : pointers_)
            if (p.id == kMousePointer) p.seen = true;  // kept as it was while touch 0 drives the mouse
    // A lifted finger was seen in its last update and goes only at the next one, so
    // isPointerOverElement() still answers for it during the frame of the lift.
    std::erase_if(pointers_, [](const Pointer& p) { return !p.seen; });
}

// Sends enter and exit only for the difference between the old and new chains. Going from one
// button to another in the same panel, the first button gets an exit and the second an enter,
// while the panel hears nothing. Exits run from the innermost object outwards, enters from the
// outermost inwards.
void EventSystem::hover(Pointer& p, GameObject* hit, const PointerEventData& data) {
    std::vector<Ref<GameObject>> now;
    for (GameObject* o = hit; o; o = o->parent()) now.emplace_back(o);
    const std::vector<Ref<GameObject>> before = std::move(p.hovered);
    p.hovered = now;
    for (const Ref<GameObject>& r : before)
        if (GameObject* o = r.get(); o && !contains(now, o))
            send<PointerExitHandler>(o, [&](PointerExitHandler& h) { h.onPointerExit(data); });
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if (GameObject* o = it->get(); o && !contains(before, o))
            send<PointerEnterHandler>(o, [&](PointerEnterHandler& h) { h.onPointerEnter(data); });
}

// Handles one pointer for one frame. `down` and `up` may both be set, as when a mouse button is
// pressed and released within a frame; press, release and click then all happen in this call.
void EventSystem::process(Pointer& p, Vec2 position, bool down, bool held, bool up, bool canceled, bool leaves) {
    p.seen = true;
    const Vec2 delta = position - p.position;
    p.position = position;
    GameObject* hit = elementAt(position);
    p.hit = Ref<GameObject>(hit);
    if (down) p.pressPosition = position;
    // A press reports no movement, since a new finger's delta would be measured from a default
    // position.
    PointerEventData data{p.id, position, down ? Vec2{} : delta, p.pressPosition, p.hit};

    // Enter before a down, exit after an up: a press is always inside the hover, for the mouse too.
    if (!up) hover(p, hit, data);
    if (down) {
        p.held = true;
        p.startedOver = hit != nullptr;
        // The three targets are looked up separately and may differ: on a label in a button in a
        // draggable list, the click can go to the button and the drag to the list. They stay fixed
        // until release, so a drag goes on after the pointer leaves its target.
        p.pressTarget = Ref<GameObject>(nearestWith<PointerDownHandler>(hit));
        p.clickTarget = Ref<GameObject>(nearestWith<PointerClickHandler>(hit));
        p.dragTarget = Ref<GameObject>(nearestWith<DragHandler>(hit));
        send<PointerDownHandler>(p.pressTarget.get(), [&](PointerDownHandler& h) { h.onPointerDown(data); });
    } else if (p.held && held && !(delta == Vec2{})) {
        send<DragHandler>(p.dragTarget.get(), [&](DragHandler& h) { h.onDrag(data); });
    }
    if (up && p.held) {
        p.held = false;
        send<PointerUpHandler>(p.pressTarget.get(), [&](PointerUpHandler& h) { h.onPointerUp(data); });
        // A click needs the release over the same click target as the press; both sides are read
        // through their Ref only now because onPointerUp may have destroyed them.
        GameObject* clicked = p.clickTarget.get();
        if (!canceled && clicked && clicked == nearestWith<PointerClickHandler>(p.hit.get()))
            send<PointerClickHandler>(clicked, [&](PointerClickHandler& h) { h.onPointerClick(data); });
        p.pressTarget.reset();
        p.clickTarget.reset();
        p.dragTarget.reset();
    }
    if (up) hover(p, leaves ? nullptr : hit, data);  // a lifted finger is over nothing any more
}

}  // namespace engine
