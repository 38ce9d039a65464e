/*
 * Builds a key by walking up the object's parent chain, first for the sorting order, then for the
 * depth, then for the sibling indices. Comparison goes field by field and reads the paths only up
 * to the shorter length, so unused slots never count.
 */
#include "engine/render/draw_key.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

std::strong_ordering DrawKey::operator<=>(const DrawKey& o) const {
    if (auto c = sortingOrder <=> o.sortingOrder; c != 0) return c;
    const uint8_t n = std::min(length, o.length);
    for (uint8_t i = 0; i < n; ++i)
        if (auto c = path[i] <=> o.path[i]; c != 0) return c;
    // A parent is drawn before its children: the shorter path first.
    return length <=> o.length;
}

DrawKey drawKey(const GameObject& object) {
    DrawKey key;
    if (!object.scene()) return key;
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* r = o->getComponent<SpriteRenderer>()) {
            key.sortingOrder = r->sortingOrder;
            break;
        }
    int depth = 0;
    for (const GameObject* o = &object; o; o = o->parent()) ++depth;
    // Levels below kMaxDepth are dropped, so the walk starts at the deepest kept ancestor.
    const GameObject* start = &object;
    // At depth 17 this climbs two parents, leaving kept at 15 and a length of 16.
    for (int d = depth; d > DrawKey::kMaxDepth; --d) start = start->parent();
    const int kept = std::min(depth, DrawKey::kMaxDepth);
    key.length = static_cast<uint8_t>(kept + 1);
    key.path[0] = object.scene() == &object.engine().persistentScene() ? 1 : 0;
    // The walk runs from object to root, so the path is filled backwards, ending at slot 1; slot 0
    // holds the scene.
    int level = kept;
    for (const GameObject* o = start; o; o = o->parent())
        key.path[static_cast<size_t>(level--)] = static_cast<uint32_t>(o->transform().siblingIndex());
    return key;
}

}  // namespace engine
