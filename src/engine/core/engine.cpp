/*
 * Advances the clocks and runs a frame's phases in order, taking components from wake to destroy
 * and switching scenes. Showing an object wakes and shows its components and queues their starts;
 * the Starts phase drains that queue, and steps reach only components both shown and started.
 * Destroys are queued and stopped routines only marked, so a walk in progress keeps what it is
 * walking. A lock count is held while scenes are walked, and a load asked for meanwhile waits for
 * SceneSwitch. Work kept across frames holds Refs, which read as null once their target is gone.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "engine/core/assets.h"
#include "engine/core/clone.h"
#include "engine/core/loader.h"
#include "engine/base/log.h"
#include "engine/core/registry.h"
#include "engine/tween/tween_manager.h"

namespace engine {

// Lifecycle calls are guarded: a fault in one behaviour is logged and ends that call only, as the game's
// operations expect (a failed save ends the tap that asked for it, not the program).
class Lifecycle {
public:
    // Catches std::exception and what derives from it; anything else passes through. Callers set
    // their flags before the call, so a component whose wake threw still counts as woken and is
    // not woken again.
    template <class F>
    static void guarded(Component& c, const char* what, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            log().error("{} of {} on '{}' failed: {}", what, c.typeName(), c.owner_->path(), e.what());
        }
    }
};

// One started routine together with everything it awaits. The entry owns the coroutine frames on
// its stack and destroys them with itself, which is why a stop only sets `cancelled`: the frame to
// be freed may be the one running.
struct Engine::RoutineEntry {
    uint64_t id;
    Ref<Component> owner;
    bool stopsOnHide;
    bool cancelled = false;
    uint64_t startedFrame;
    std::vector<Routine::Handle> stack;  // the running routine and the routines it awaits, innermost last
    ~RoutineEntry() {
        for (auto h : stack) h.destroy();
    }
};

Engine::Engine(EngineConfig config)
    : config_(config),
      tweens_(std::make_unique<TweenManager>()),
      active_(std::make_unique<Scene>(*this, -1, "Untitled")),
      persistent_(std::make_unique<Scene>(*this, -1, "Persistent")) {
    // Both scenes are live from the outset, so an active object created before any load wakes and
    // shows at once.
    active_->live_ = true;
    persistent_->live_ = true;
}

Engine::~Engine() {
    // The hide and destroy hooks run here, while the services, tweens and clocks they may use
    // still exist; the members go only after this body.
    tearDown(*active_);
    tearDown(*persistent_);
    routines_.clear();
}

void Engine::setTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }

void Engine::addFrameWork(FramePhase phase, std::function<void(Engine&)> work, PhaseOrder order) {
    if (phase == FramePhase::Draw) throw std::invalid_argument("the draw phase is the backend's: no engine work runs in it");
    hooks_.add(phase, order, std::move(work));
}

// While held, nothing may tear the active scene down: the frame (or an activation) is walking it.
class Engine::FrameLock {
public:
    // A count rather than a flag, so that an inner lock can end without releasing an outer one.
    explicit FrameLock(Engine& e) : e_(e) { ++e_.frameLocks_; }
    ~FrameLock() { --e_.frameLocks_; }
    FrameLock(const FrameLock&) = delete;
    FrameLock& operator=(const FrameLock&) = delete;

private:
    Engine& e_;
};

namespace {
// Refs in a list of their own: hooks may add, move or delete objects during the walk without
// disturbing it, and a deleted object reads as null.
std::vector<Ref<GameObject>> snapshot(const std::vector<std::unique_ptr<GameObject>>& list) {
    std::vector<Ref<GameObject>> refs;
    refs.reserve(list.size());
    for (const auto& o : list) refs.emplace_back(o.get());
    return refs;
}
}  // namespace

// ---------------------------------------------------------------- frame

void Engine::step(double realDt) {
    // The negated test also catches NaN, for which every comparison is false; such a frame counts
    // as zero seconds long.
    if (!(realDt >= 0)) realDt = 0;
    time_.realtimeSinceStartup += realDt;
    // Only the frame's delta is capped, not the real clock: with the default cap of 1/3 and a time
    // scale of 0.5, a stall of 2 s adds 2 to realtimeSinceStartup, about 0.333 to unscaledTime and
    // about 0.167 to time.
    time_.unscaledDeltaTime = static_cast<float>(std::min<double>(realDt, config_.maxDeltaTime));
    time_.deltaTime = time_.unscaledDeltaTime * time_.timeScale;
    time_.unscaledTime += time_.unscaledDeltaTime;
    time_.time += time_.deltaTime;
    ++time_.frameCount;
    // Needs the clocks already advanced, since they decide whether a load's showAfter has passed,
    // and must come before the lock, under which the scene may not be replaced.
    activateAllowedLoads();

    {
        FrameLock lock(*this);  // up to the switch, the phases walk the scene it would replace
        // Relies on the FramePhase values counting up from 0 in running order, with SceneSwitch
        // after every phase that walks the scene.
        for (size_t i = 0; i < static_cast<size_t>(FramePhase::SceneSwitch); ++i) runPhase(static_cast<FramePhase>(i));
    }
    runPhase(FramePhase::SceneSwitch);
}

void Engine::runPhase(FramePhase phase) {
    switch (phase) {
        case FramePhase::PostedWork: dispatcher_.drain(); break;
        case FramePhase::Input:
        case FramePhase::Events: break;  // the services' only
        case FramePhase::Starts: runPendingStarts(); break;
        case FramePhase::Steps: runSteps(false); break;
        case FramePhase::Routines: runRoutines(); break;
        case FramePhase::Timers: runInvokes(); break;
        case FramePhase::Tweens: tweens_->tick(time_.deltaTime); break;
        case FramePhase::Services:
        case FramePhase::Physics: break;  // the services' only
        case FramePhase::LateSteps: runSteps(true); break;
        case FramePhase::Destroy: runDestroys(); break;
        case FramePhase::SceneSwitch: switchScenes(); break;
        case FramePhase::Draw: return;  // the backend's
    }
    hooks_.run(phase, *this);
}

void Engine::runPendingStarts() {
    // A start may show further objects and so queue further starts. Each batch is moved out first,
    // and the loop goes on until none are left, so those start in this same frame.
    while (!pendingStarts_.empty()) {
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        // The scene's own order for a type name wins over the order registered with the type; a
        // component that is gone counts as 0.
        auto orderOf = [](const Ref<Component>& r) {
            const Component* c = r.get();
            if (!c || !c->type()) return 0;
            const Scene* s = c->gameObject().scene();
            if (s) {
                auto it = s->startOrder.find(c->type()->name);
                if (it != s->startOrder.end()) return it->second;
            }
            return c->type()->startOrder;
        };
        // Lower numbers start first and equal ones keep the order in which they were shown: queued
        // orders 0, -5, 0 run as -5, then the two zeros in turn.
        std::stable_sort(batch.begin(), batch.end(), [&](auto& a, auto& b) { return orderOf(a) < orderOf(b); });
        for (auto& ref : batch) {
            Component* c = ref.get();
            if (!c) continue;
            // Cleared even when the start is skipped below; otherwise queueStart would refuse the
            // component the next time it is shown.
            c->startQueued_ = false;
            if (c->started_ || !c->shown_ || !c->isActiveAndEnabled()) continue;  // queued again when shown
            c->started_ = true;
            Lifecycle::guarded(*c, "start", [&] { c->onStart(); });
        }
    }
}

// Lists an object's components before those of its children, so parents step first. An inactive
// object cuts off its whole subtree.
void Engine::collectSteppers(GameObject& o, std::vector<Component*>& out) {
    if (!o.activeSelf_) return;
    for (auto& c : o.components_)
        if (c->shown_ && c->started_) out.push_back(c.get());
    for (auto& ch : o.children_) collectSteppers(*ch, out);
}

void Engine::runSteps(bool late) {
    // The list is gathered before any step runs, so a component shown or started by a step waits
    // for the next pass. Raw pointers suffice because destroys wait for their own phase and the
    // frame lock keeps the scene in place.
    steppers_.clear();
    for (Scene* s : {active_.get(), persistent_.get()})
        for (auto& root : s->roots_) collectSteppers(*root, steppers_);
    for (Component* c : steppers_) {
        if (!c->shown_) continue;  // hidden earlier in this frame
        if (late)
            Lifecycle::guarded(*c, "late step", [&] { c->onLateStep(); });
        else
            Lifecycle::guarded(*c, "step", [&] { c->onStep(); });
    }
}

// ---------------------------------------------------------------- lifecycle

void Engine::queueStart(Component& c) {
    // `started_` is never reset, so hiding and showing again does not start a component twice;
    // `startQueued_` keeps it from standing in the queue twice.
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    pendingStarts_.emplace_back(&c);
}

// Wakes, shows and queues the start of each component, then goes down into the active children.
// The flags make a repeated call harmless to components already handled, which setEnabled relies
// on. An index loop is used because a wake may add components to this very list.
void Engine::showTree(GameObject& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
        if (!o.activeInHierarchy()) return;  // a wake hid the object again
        Component* c = o.components_[i].get();
        if (c->destroyQueued_) continue;
        if (!c->woken_) {
            // Set before the call, so that a wake which leads back into showTree does not wake the
            // component again.
            c->woken_ = true;
            Lifecycle::guarded(*c, "wake", [&] { c->onWake(); });
        }
        // A disabled component is woken but not shown. The conditions are read after the wake,
        // which may itself have disabled the component or hidden the object.
        if (c->enabled_ && !c->shown_ && o.activeInHierarchy()) {
            c->shown_ = true;
            Lifecycle::guarded(*c, "show", [&] { c->onShow(); });
            queueStart(*c);
        }
    }
    // A wake may move, add or destroy children: walk a snapshot, skipping what left or is gone.
    for (const Ref<GameObject>& ref : snapshot(o.children_)) {
        GameObject* ch = ref.get();
        if (ch && ch->parent_ == &o && ch->activeSelf_ && o.activeInHierarchy()) showTree(*ch);
    }
}

// The counterpart of showTree: only components marked as shown hear the hide. The flag is cleared
// and the hide-bound routines are stopped before the hook runs, so the hook sees the component
// already hidden. Inactive children are skipped, as they were not showing.
void Engine::hideTree(GameObject& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component* c = o.components_[i].get();
        if (!c->shown_) continue;
        c->shown_ = false;
        stopRoutinesOf(*c, true);
        Lifecycle::guarded(*c, "hide", [&] { c->onHide(); });
    }
    for (const Ref<GameObject>& ref : snapshot(o.children_)) {
        GameObject* ch = ref.get();
        if (ch && ch->parent_ == &o && ch->activeSelf_) hideTree(*ch);
    }
}

// ---------------------------------------------------------------- objects

GameObject& Engine::createObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(std::move(name));
    GameObject& o = *owned;
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(std::move(owned));
        setSceneRecursive(o, parent->scene_);
    } else {
        active_->adopt(std::move(owned));
    }
    // Last, once parent and scene are set, because the hooks may ask for either.
    if (o.isLive() && o.activeInHierarchy()) showTree(o);
    return o;
}

GameObject& Engine::instantiate(const Template& source, GameObject* parent, bool keepWorld) {
    return instantiate(source.root(), parent, keepWorld);
}

GameObject& Engine::instantiate(const GameObject& source, GameObject* parent, bool keepWorld) {
    GameObject& copy = adoptCopy(source, parent, keepWorld);
    if (copy.isLive() && copy.activeInHierarchy()) showTree(copy);
    return copy;
}

GameObject& Engine::instantiate(const Template& source, Vec3 position) {
    GameObject& copy = adoptCopy(source.root(), nullptr, false);
    // Placed between adoption and showing, so that wake and show already find the object at its
    // position.
    copy.transform().setLocalPosition(position);
    if (copy.isLive() && copy.activeInHierarchy()) showTree(copy);
    return copy;
}

// Puts the copy in place without showing it. Under a parent it keeps the copied local pose, unless
// keepWorld asks for the source's world pose; as a root it takes the world pose directly, since a
// root's local and world values are the same.
GameObject& Engine::adoptCopy(const GameObject& source, GameObject* parent, bool keepWorld) {
    auto owned = deepCopy(source);
    GameObject& copy = *owned;
    const Vec3 worldPos = source.transform().position();
    const float worldRot = source.transform().rotation();
    const Vec3 worldScale = source.transform().lossyScale();
    if (parent) {
        copy.parent_ = parent;
        parent->children_.push_back(std::move(owned));
        setSceneRecursive(copy, parent->scene_);
        if (keepWorld) {
            // The world pose is expressed relative to the parent: a source at 90 degrees with
            // scale 6, under a parent at 30 degrees with scale 2, gets local rotation 60 and local
            // scale 3. A parent scale of 0 gives 0 instead of a division by zero.
            copy.transform().setLocalRotation(worldRot - parent->transform().rotation());
            const Vec3 ps = parent->transform().lossyScale();
            copy.transform().setLocalScale({ps.x ? worldScale.x / ps.x : 0, ps.y ? worldScale.y / ps.y : 0,
                                            ps.z ? worldScale.z / ps.z : 0});
            copy.transform().setPosition(worldPos);
        }
    } else {
        active_->adopt(std::move(owned));
        copy.transform().setLocalPosition(worldPos);
        copy.transform().setLocalRotation(worldRot);
        copy.transform().setLocalScale(worldScale);
    }
    return copy;
}

// A delay counts in scaled time, so a time scale of 0 holds it. The object is not marked as queued
// meanwhile, and an immediate destroy can still come first; the Ref is then null and the delayed
// entry is dropped.
void Engine::destroy(GameObject& object, float delaySeconds) {
    if (delaySeconds > 0) {
        delayedDestroys_.push_back({Ref<GameObject>(&object), time_.time + delaySeconds});
        return;
    }
    if (object.destroyQueued_) return;
    object.destroyQueued_ = true;
    destroyQueue_.emplace_back(&object);
}

void Engine::destroy(Component& component) {
    if (component.destroyQueued_) return;
    component.destroyQueued_ = true;
    componentDestroyQueue_.emplace_back(&component);
}

void Engine::markPersistent(GameObject& root) {
    // Only a root can move; a child or an object already persistent is left alone. Ownership
    // passes from one scene to the other with no hide or show.
    if (root.parent_ || root.scene_ == persistent_.get()) return;
    auto owned = root.scene_->release(root);
    if (owned) persistent_->adopt(std::move(owned));
}

namespace {
void collectTagged(const GameObject& o, std::string_view tag, std::vector<GameObject*>& out) {
    if (!o.activeSelf()) return;
    if (o.tag == tag) out.push_back(const_cast<GameObject*>(&o));
    for (auto& ch : o.children()) collectTagged(*ch, tag, out);
}
}  // namespace

GameObject* Engine::findWithTag(std::string_view tag) const {
    if (GameObject* found = active_->findWithTag(tag)) return found;
    return persistent_->findWithTag(tag);
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (Scene* s : {active_.get(), persistent_.get()})
        for (auto& root : s->roots()) collectTagged(*root, tag, out);
    return out;
}

GameObject* Engine::find(std::string_view path) const {
    if (GameObject* o = active_->find(path)) return o;
    return persistent_->find(path);
}

// ---------------------------------------------------------------- routines

RoutineHandle Engine::startRoutine(Component& owner, Routine routine, bool stopsOnHide) {
    // Ownership of the coroutine frame passes from the Routine to this function, which must
    // destroy it or hand it to an entry.
    auto h = routine.release();
    if (!h) return {};
    if (stopsOnHide && !owner.isActiveAndEnabled()) {
        // Starting a routine on a hidden object does nothing, as the routine would stop at once.
        log().warn("routine not started: {} on '{}' is not shown", owner.typeName(), owner.gameObject().path());
        h.destroy();
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextRoutineId_++;
    entry->owner = Ref<Component>(&owner);
    entry->stopsOnHide = stopsOnHide;
    // Lets runRoutines pass over the entry for the rest of this frame; otherwise a routine started
    // in a step and waiting for the next frame would resume in the same one.
    entry->startedFrame = time_.frameCount;
    entry->stack.push_back(h);
    const uint64_t id = entry->id;
    RoutineEntry* raw = entry.get();
    routines_.push_back(std::move(entry));
    // The entry is already listed, so a stopRoutinesOf made inside the routine finds it. The raw
    // pointer stays good if nested starts grow the list, as each entry is allocated on its own. A
    // routine that finishes here is only marked; runRoutines removes it.
    if (!advance(*raw)) raw->cancelled = true;
    return RoutineHandle{id};
}

void Engine::stopRoutine(RoutineHandle handle) {
    for (auto& e : routines_)
        if (e->id == handle.id) e->cancelled = true;
}

void Engine::stopRoutinesOf(const Component& owner, bool onlyThoseStoppedByHide) {
    // Hiding passes true and spares tasks from startTask; destruction and stopAllRoutines pass
    // false and mark every routine of the owner.
    for (auto& e : routines_)
        if (e->owner.get() == &owner && (e->stopsOnHide || !onlyThoseStoppedByHide)) e->cancelled = true;
}

// Resumes the innermost routine of the entry, unwinding finished ones into their parents. False: all done.
bool Engine::advance(RoutineEntry& e) {
    while (!e.stack.empty()) {
        Routine::Handle top = e.stack.back();
        top.resume();
        if (e.cancelled) return true;  // stopped from inside; frames are freed after the loop
        auto& p = top.promise();
        if (top.done()) {
            if (p.error) {
                try {
                    std::rethrow_exception(p.error);
                } catch (const std::exception& ex) {
                    const Component* c = e.owner.get();
                    log().error("routine of {} failed: {}", c ? std::string(c->typeName()) : "a destroyed object",
                                ex.what());
                }
                // The frames still on the stack are freed with the entry, once the caller has
                // marked it cancelled.
                return false;  // a failure ends the whole routine, awaiting parents included
            }
            top.destroy();
            e.stack.pop_back();
            continue;  // the parent resumes now, in the same frame
        }
        // The awaited child moves from the promise to the top of the stack and runs at once. With
        // A awaiting B the stack is [A, B]; when B ends it is popped and A goes on without losing
        // a frame.
        if (p.wait == WaitKind::Child) {
            Routine::Handle child = p.child;
            p.child = {};
            p.wait = WaitKind::None;
            e.stack.push_back(child);
            continue;
        }
        // A wait in seconds becomes a fixed deadline on its own clock: 2 scaled seconds asked for
        // at time 10 end at 12, however the frames fall.
        if (p.wait == WaitKind::ScaledSeconds) p.resumeAt = time_.time + p.amount;
        if (p.wait == WaitKind::RealSeconds) p.resumeAt = time_.realtimeSinceStartup + p.amount;
        p.armed = true;
        return true;
    }
    return false;
}

void Engine::runRoutines() {
    constexpr double kEpsilon = 1e-6;
    // Index loop: routines may start routines while they run.
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry& e = *routines_[i];
        if (e.cancelled || e.startedFrame == time_.frameCount) continue;
        const Component* owner = e.owner.get();
        // Checked again before each resume: a destroyed owner ends any routine, a hidden or
        // disabled one only those that stop on hide.
        if (!owner || (e.stopsOnHide && !owner->isActiveAndEnabled())) {
            e.cancelled = true;
            continue;
        }
        auto& p = e.stack.back().promise();
        bool ready = false;
        switch (p.wait) {
            case WaitKind::ScaledSeconds: ready = time_.time + kEpsilon >= p.resumeAt; break;
            case WaitKind::RealSeconds: ready = time_.realtimeSinceStartup + kEpsilon >= p.resumeAt; break;
            case WaitKind::Until: {
                try {
                    ready = p.until();
                } catch (const std::exception& ex) {
                    log().error("routine wait condition failed: {}", ex.what());
                    e.cancelled = true;
                }
                break;
            }
            // Any other wait lasts until the next pass, that is, one frame.
            default: ready = true; break;
        }
        if (ready && !e.cancelled && !advance(*routines_[i])) routines_[i]->cancelled = true;
    }
    // Entries leave the list only here during a frame, after the loop, so the indices above stay
    // valid while routines stop one another.
    std::erase_if(routines_, [](auto& e) { return e->cancelled; });
}

void Engine::invokeRepeating(Component& owner, std::string method, float delay, float interval) {
    invokes_.push_back({Ref<Component>(&owner), std::move(method), time_.time + delay, interval});
}

void Engine::cancelInvoke(const Component& owner, std::string_view method) {
    std::erase_if(invokes_, [&](const Invoke& inv) {
        const Component* c = inv.owner.get();
        return !c || (c == &owner && (method.empty() || inv.method == method));
    });
}

void Engine::runInvokes() {
    for (size_t i = 0; i < invokes_.size(); ++i) {
        Component* c = invokes_[i].owner.get();
        // The small margin lets a call due exactly now run despite rounding in the summed clock.
        if (!c || time_.time + 1e-6 < invokes_[i].next) continue;
        // Copied, because the method called may add invokes and move the list's storage.
        const std::string method = invokes_[i].method;
        // The entry is settled before the call. A single call loses its owner and is erased below.
        // A repeating one moves on from its due time, not from now: due at 12 with interval 0.5
        // and run at 12.1, it is next due at 12.5. The floor of 0.0001 keeps an interval of 0
        // moving forward.
        if (invokes_[i].interval < 0)
            invokes_[i].owner.reset();
        else
            invokes_[i].next += std::max(invokes_[i].interval, 1e-4f);
        // While the object is inactive the call is skipped, not postponed: its turn is used up all
        // the same.
        if (c->gameObject().activeInHierarchy()) Lifecycle::guarded(*c, "invoke", [&] { callMethod(*c, method); });
    }
    std::erase_if(invokes_, [](const Invoke& inv) { return !inv.owner; });
}

// ---------------------------------------------------------------- end of frame

void Engine::destroyNow(GameObject& o) {
    // Everything is hidden first, then told of its destruction, and only then freed, so each hook
    // still finds the whole tree in place.
    if (o.isLive() && o.activeInHierarchy()) hideTree(o);
    std::vector<Component*> all;
    o.getComponentsInChildren<Component>(all, true);
    for (Component* c : all) {
        stopRoutinesOf(*c, false);
        // A component that never woke hears no destroy.
        if (c->woken_) Lifecycle::guarded(*c, "destroy", [&] { c->onDestroy(); });
    }
    if (o.parent_) {
        auto& list = o.parent_->children_;
        std::erase_if(list, [&](auto& p) { return p.get() == &o; });
    } else if (o.scene_) {
        o.scene_->release(o);  // the returned owner deletes it here
    }
}

void Engine::runDestroys() {
    for (auto& d : delayedDestroys_)
        if (d.object && time_.time + 1e-6 >= d.at) {
            destroy(*d.object);
            d.object.reset();
        }
    std::erase_if(delayedDestroys_, [](auto& d) { return !d.object; });

    // Hooks may queue further destroys, so the loop runs until both queues are empty and all of it
    // ends in this frame. If a parent and its child are both queued, deleting the parent empties
    // the child's Ref and the child is skipped.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& ref : components) {
            Component* c = ref.get();
            if (!c) continue;
            if (c->shown_) {
                c->shown_ = false;
                Lifecycle::guarded(*c, "hide", [&] { c->onHide(); });
            }
            stopRoutinesOf(*c, false);
            if (c->woken_) Lifecycle::guarded(*c, "destroy", [&] { c->onDestroy(); });
            auto& list = c->owner_->components_;
            std::erase_if(list, [&](auto& p) { return p.get() == c; });
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : objects)
            if (GameObject* o = ref.get()) destroyNow(*o);
    }
}

void Engine::switchScenes() {
    advancePendingLoads();
    if (requestedScene_ >= 0) {
        const int n = requestedScene_;
        // Cleared before the load, since a wake in the new scene may ask for another one, and that
        // request must survive until the next frame's switch.
        requestedScene_ = -1;
        try {
            loadSceneNow(n);
        } catch (const LoadError& e) {
            log().error("scene {} not loaded: {}", n, e.what());
        }
    }
}

// ---------------------------------------------------------------- scenes

void Engine::tearDown(Scene& scene) {
    // All roots are hidden before any component hears its destroy, and nothing is freed until all
    // have, so hooks can still reach other objects of the scene.
    for (auto& root : scene.roots_)
        if (root->activeSelf_) hideTree(*root);
    std::vector<Component*> all;
    for (auto& root : scene.roots_) root->getComponentsInChildren<Component>(all, true);
    for (Component* c : all) {
        stopRoutinesOf(*c, false);
        if (c->woken_) Lifecycle::guarded(*c, "destroy", [&] { c->onDestroy(); });
    }
    scene.live_ = false;
    scene.roots_.clear();
    // Comes after the objects are freed, which is what leaves their routines without an owner.
    std::erase_if(routines_, [](auto& e) { return !e->owner; });
}

Scene& Engine::newScene(std::string name, int buildIndex) {
    if (frameLocks_ > 0)
        throw std::logic_error("newScene in the middle of a frame would free objects the frame still walks; "
                               "use loadScene");
    // Held so that a hide or destroy hook which calls loadSceneNow has its request put off instead
    // of replacing the scene being torn down.
    FrameLock lock(*this);
    tearDown(*active_);
    active_ = std::make_unique<Scene>(*this, buildIndex, std::move(name));
    active_->live_ = true;
    return *active_;
}

std::unique_ptr<Scene> Engine::prepareScene(int buildIndex) {
    const std::string path = Assets::scenePath(buildIndex);
    auto scene = std::make_unique<Scene>(*this, buildIndex, path);
    loadSceneFile(Assets::fullPath(path + ".json"), *scene);
    std::vector<Component*> all;
    for (auto& root : scene->roots_) root->getComponentsInChildren<Component>(all, true);
    // The hook runs once the whole file is built, so a component can reach any object of its
    // scene, though none has woken.
    for (Component* c : all) Lifecycle::guarded(*c, "scene read", [&] { c->onSceneRead(); });
    return scene;
}

Scene* Engine::openingScene() const {
    for (const PendingLoad& p : pendingLoads_)
        if (p.stage == 2) return p.prepared.get();
    return nullptr;
}

void Engine::activate(std::unique_ptr<Scene> scene) {
    // Covers the wakes and onSceneLoaded too: a loadSceneNow from any of them becomes a request
    // for the end of a frame.
    FrameLock lock(*this);
    tearDown(*active_);
    active_ = std::move(scene);
    active_->live_ = true;
    // A wake may move its root to the persistent scene: walk the roots as they were loaded, or the one after
    // it would slip into its place unshown.
    for (const Ref<GameObject>& root : snapshot(active_->roots_))
        if (root && root->activeSelf_ && !root->parent_) showTree(*root);
    if (onSceneLoaded) onSceneLoaded(*active_);
}

Scene& Engine::loadSceneNow(int buildIndex) {
    if (frameLocks_ > 0) {
        // Tearing the scene down now would free objects the frame is still walking.
        log().warn("scene {} asked for in the middle of a frame: it loads at the end of the frame", buildIndex);
        requestedScene_ = buildIndex;
        return *active_;
    }
    // The new scene is built in full before the old one is touched; a LoadError thrown on the way
    // leaves the active scene as it was.
    activate(prepareScene(buildIndex));
    return *active_;
}

// Only one request is kept: of several in a frame, the last wins.
void Engine::loadScene(int buildIndex) { requestedScene_ = buildIndex; }

std::shared_ptr<SceneLoad> Engine::loadSceneAsync(int buildIndex) {
    auto load = std::make_shared<SceneLoad>();
    load->buildIndex = buildIndex;
    pendingLoads_.push_back({load, nullptr, 0});
    return load;
}

// Stage 0 is asked for, 2 is built and waiting, 3 is finished and due for removal. A failed load
// sets isDone as well as failed, so code waiting on isDone does not wait forever.
void Engine::advancePendingLoads() {
    for (size_t i = 0; i < pendingLoads_.size(); ++i) {
        PendingLoad& p = pendingLoads_[i];
        if (p.stage != 0) continue;
        try {
            p.prepared = prepareScene(p.load->buildIndex);
            p.load->progress = 0.9f;
            p.readyAt = time_.time;
            p.stage = 2;
        } catch (const LoadError& e) {
            log().error("scene {} not loaded: {}", p.load->buildIndex, e.what());
            p.load->failed = true;
            p.load->isDone = true;
            p.stage = 3;
        }
    }
    std::erase_if(pendingLoads_, [](auto& p) { return p.stage == 3; });
}

// At the start of a frame, so the new scene's first drawn frame is one in which it started and stepped:
// activated at the end of a frame, it would be drawn once as its file left it (cameras not yet placed).
void Engine::activateAllowedLoads() {
    constexpr double kEpsilon = 1e-6;  // a wait of whole frames ends on its last frame despite rounding
    for (size_t i = 0; i < pendingLoads_.size(); ++i) {
        PendingLoad& p = pendingLoads_[i];
        // The wait counts from when the scene was ready: readyAt 10 and showAfter 0.5 let it go
        // live in the first frame whose time reaches 10.5, if activation is allowed by then.
        if (p.stage != 2 || !p.load->allowActivation || time_.time + kEpsilon < p.readyAt + p.load->showAfter) continue;
        // Handle and scene are taken out and the stage is set before activating, because a wake
        // may call loadSceneAsync and move the list's storage, leaving `p` dangling.
        auto load = p.load;
        auto scene = std::move(p.prepared);
        p.stage = 3;
        activate(std::move(scene));
        load->progress = 1;
        load->isDone = true;
    }
    std::erase_if(pendingLoads_, [](auto& p) { return p.stage == 3; });
}

}  // namespace engine
