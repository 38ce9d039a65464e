/*
 * Turns each collider's local fields into a world-space shape and joins or leaves the physics list
 * as the collider is shown, hidden or destroyed. Physics2D asks for the shape through
 * writeWorldShape() when it refills a proxy. The offset is added in local space before the
 * transform applies, so it turns and scales with the object.
 */
#include "engine/physics/collider_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/registry.h"
#include "engine/core/object.h"
#include "engine/physics/physics_2d.h"

namespace engine {
namespace {

// Reuses the polygon already held by `out`, so a collider refilled every frame allocates nothing.
std::vector<Vec2>& polygonIn(Shape& out, size_t count) {
    if (!std::holds_alternative<Polygon>(out)) out = Polygon{};
    auto& points = std::get<Polygon>(out).points;
    points.clear();
    points.reserve(count);
    return points;
}

}  // namespace

void Collider2D::refresh() {
    // Without a proxy there is nothing to mark: attach() flags the next sync itself.
    if (proxy_) physics2D(engine()).markChanged();
}

void Collider2D::onShow() { physics2D(engine()).attach(*this); }
void Collider2D::onHide() { physics2D(engine()).detach(*this); }
// A collider already hidden has no proxy, and detach() then returns at once.
void Collider2D::onDestroy() { physics2D(engine()).detach(*this); }

void CircleCollider2D::writeWorldShape(Shape& out) const {
    const Vec3 scale = transform().lossyScale();
    // A scale of (-2, 3) gives factor 3, so radius 0.5 becomes 1.5; without abs() a mirrored
    // object could yield a negative radius, which is refused.
    const float factor = std::max(std::abs(scale.x), std::abs(scale.y));
    out = Circle{transform().transformPoint(Vec3(offset)).xy(), radius * factor};
}

void BoxCollider2D::writeWorldShape(Shape& out) const {
    auto& corners = polygonIn(out, 4);
    const Vec2 h = size * 0.5f;
    for (Vec2 corner : {Vec2(-h.x, -h.y), Vec2(h.x, -h.y), Vec2(h.x, h.y), Vec2(-h.x, h.y)})
        corners.push_back(transform().transformPoint(Vec3(offset + corner)).xy());
}

void PolygonCollider2D::writeWorldShape(Shape& out) const { worldPoints(polygonIn(out, points.size())); }

void PolygonCollider2D::worldPoints(std::vector<Vec2>& out) const {
    out.clear();
    for (Vec2 p : points) out.push_back(transform().transformPoint(Vec3(offset + p)).xy());
}

}  // namespace engine

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::PolygonCollider2D;

ENGINE_REGISTER(Collider2D) { type.field("offset", &Collider2D::offset); }
ENGINE_REGISTER(CircleCollider2D) { type.base<Collider2D>().field("radius", &CircleCollider2D::radius); }
ENGINE_REGISTER(BoxCollider2D) { type.base<Collider2D>().field("size", &BoxCollider2D::size); }
ENGINE_REGISTER(PolygonCollider2D) { type.base<Collider2D>().field("points", &PolygonCollider2D::points); }
