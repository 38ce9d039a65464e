/*
 * Flattens scenes into a sorted list of sprites to draw. Collecting resets the list and the
 * counter, visits the roots of each scene depth first and then sorts. The visit resolves each
 * enabled sprite renderer and stores its picture's world corners. Items point to their renderer
 * and sprite without owning them.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

void DrawList::collect(Engine& engine) { collect({&engine.activeScene(), &engine.persistentScene()}); }

void DrawList::collect(std::initializer_list<const Scene*> scenes) {
    items_.clear();
    next_ = 0;
    for (const Scene* scene : scenes)
        for (auto& root : scene->roots()) visit(*root);
    // (sortingOrder, hierarchyOrder) is unique per item, so the unstable sort gives one order and needs no buffer.
    std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.hierarchyOrder < b.hierarchyOrder;
    });
}

void DrawList::visit(const GameObject& object) {
    // An inactive object ends the descent here, so its children are left out whatever their own
    // state.
    if (!object.activeSelf()) return;
    for (auto& c : object.components()) {
        auto* r = dynamic_cast<const SpriteRenderer*>(c.get());
        if (!r || !r->enabled()) continue;
        const Sprite* sprite = r->resolvedSprite();
        if (!sprite) continue;
        DrawItem item;
        item.renderer = r;
        item.sprite = sprite;
        const Vec2 half = sprite->worldSize() * 0.5f;
        const Transform& t = object.transform();
        item.corners = {t.transformPoint({-half.x, -half.y}).xy(), t.transformPoint({half.x, -half.y}).xy(),
                        t.transformPoint({half.x, half.y}).xy(), t.transformPoint({-half.x, half.y}).xy()};
        item.color = r->color;
        item.flipX = r->flipX;
        item.flipY = r->flipY;
        item.sortingOrder = r->sortingOrder;
        // Numbers are taken after the checks above, so skipped renderers use none, and several
        // renderers on one object get successive numbers in component order.
        item.hierarchyOrder = next_++;
        items_.push_back(item);
    }
    for (auto& child : object.children()) visit(*child);
}

}  // namespace engine
