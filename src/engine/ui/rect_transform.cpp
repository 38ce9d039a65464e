/*
 * Works out where an interface element lies in the frame of its outermost canvas. resolve climbs
 * the parents to that canvas and, on the way back, composes each level's anchors, pivot, position
 * and scale into a Frame. placeInCanvas turns the Frame into sorted corners, and screenRect shifts
 * those to a bottom-left origin. Nothing is cached, so each call walks the chain again.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/registry.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// An object's own rectangle (about its pivot) and the map from its frame into the root canvas frame:
// root = offset + scale * own.
struct Frame {
    // Null when there is no canvas at or above the object; the other members then mean nothing.
    Canvas* root = nullptr;
    UiRect own;
    Vec2 offset;
    Vec2 scale{1, 1};
};

Vec2 mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// The pivot becomes the origin: size (100, 40) with pivot (0, 0.5) spans (0, -20) to (100, 20).
UiRect rectAboutPivot(Vec2 size, Vec2 pivot) { return {mul(-pivot, size), mul(Vec2{1, 1} - pivot, size)}; }

// A canvas nested under another is no root; resolve lays it out like any other element.
bool isRootCanvas(const GameObject& o) {
    if (!o.getComponent<Canvas>()) return false;
    for (const GameObject* p = o.parent(); p; p = p->parent())
        if (p->getComponent<Canvas>()) return false;
    return true;
}

Frame resolve(const GameObject& o, Vec2 screen) {
    const auto* rt = o.getComponent<RectTransform>();
    if (isRootCanvas(o)) {
        Frame f;
        f.root = o.getComponent<Canvas>();
        if (f.root->renderMode == CanvasRenderMode::ScreenSpaceOverlay) {
            const float k = f.root->scaleFactor(screen);
            // The size is divided by k and the frame scaled by k, so the root still covers the
            // screen: 1920 pixels at k = 2 are 960 units, from -480 to 480.
            f.own = rectAboutPivot(screen / k, {0.5f, 0.5f});
            f.scale = {k, k};
        } else if (rt) {
            f.own = rectAboutPivot(rt->sizeDelta, rt->pivot);
        }
        return f;
    }
    if (!o.parent()) return {};
    const Frame p = resolve(*o.parent(), screen);
    if (!p.root) return p;
    // A plain object between interface elements stretches over its parent.
    const Vec2 aMin = rt ? rt->anchorMin : Vec2{0, 0};
    const Vec2 aMax = rt ? rt->anchorMax : Vec2{1, 1};
    const Vec2 piv = rt ? rt->pivot : Vec2{0.5f, 0.5f};
    const Vec2 delta = rt ? rt->sizeDelta : Vec2{0, 0};
    const Vec2 parentSize = p.own.size();
    const Vec2 lo = p.own.min + mul(aMin, parentSize);
    const Vec2 hi = p.own.min + mul(aMax, parentSize);
    // For a parent spanning -100 to 100, anchors 0 and 1 with sizeDelta -20 give a size of 180.
    const Vec2 size = (hi - lo) + delta;
    const Vec2 pivotAt = lo + mul(hi - lo, piv) + o.transform().localPosition().xy();
    const Vec2 s = o.transform().localScale().xy();
    Frame f;
    f.root = p.root;
    f.own = rectAboutPivot(size, piv);
    // Only the parent's scale moves the pivot; the element's own scale acts on what lies around
    // it.
    f.offset = p.offset + mul(p.scale, pivotAt);
    f.scale = mul(p.scale, s);
    return f;
}

}  // namespace

Vec2 RectTransform::anchoredPosition() const { return transform().localPosition().xy(); }

void RectTransform::setAnchoredPosition(Vec2 p) {
    const Vec3 old = transform().localPosition();
    transform().setLocalPosition({p.x, p.y, old.z});
}

std::optional<UiRect> RectTransform::screenRect(Vec2 screenSize) const {
    const CanvasPlacement placed = placeInCanvas(gameObject(), screenSize);
    if (!placed.root || placed.root->renderMode != CanvasRenderMode::ScreenSpaceOverlay) return std::nullopt;
    const Vec2 half = screenSize * 0.5f;
    return UiRect{placed.rect.min + half, placed.rect.max + half};
}

CanvasPlacement placeInCanvas(const GameObject& object, Vec2 screenSize) {
    const Frame f = resolve(object, screenSize);
    if (!f.root) return {};
    // A negative scale mirrors the rectangle and swaps its corners, so they are sorted again
    // below; UiRect::contains needs min below max.
    const Vec2 a = f.offset + mul(f.scale, f.own.min);
    const Vec2 b = f.offset + mul(f.scale, f.own.max);
    return {f.root, {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}},
            std::abs(f.scale.y)};
}

}  // namespace engine

using engine::RectTransform;

ENGINE_REGISTER(RectTransform) {
    type.field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("sizeDelta", &RectTransform::sizeDelta);
}
