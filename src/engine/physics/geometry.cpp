/*
 * Validates circles, boxes and polygons and computes their distances and bounds. The functions
 * that take the variant use std::visit to pick the overload for the shape held, so a new shape
 * kind needs its own problemOf, distanceTo and boundsOf. distanceToShape() validates before it
 * measures, while boundingBox() leaves that to the caller.
 */
#include "engine/physics/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

bool isFinite(float v) { return std::isfinite(v); }

// Box corners rotate about the centre; working in the box's own frame keeps the test axis-aligned.
Vec2 toBoxFrame(const Box& box, Vec2 p) {
    // Turning by the negative angle undoes the box's rotation: for a box at 90 degrees, a point at
    // centre + (0, 2) becomes (2, 0).
    const float a = -box.rotationDegrees * kDegToRad;
    const float c = std::cos(a), s = std::sin(a);
    const Vec2 d = p - box.centre;
    return {d.x * c - d.y * s, d.x * s + d.y * c};
}

Vec2 closestPointOnSegment(Vec2 a, Vec2 b, Vec2 p) {
    const Vec2 ab = b - a;
    const float lengthSquared = ab.lengthSquared();
    // Two equal neighbouring points make an edge of no length, and the division below would be 0 /
    // 0.
    if (lengthSquared == 0) return a;
    const float t = std::clamp((p - a).dot(ab) / lengthSquared, 0.0f, 1.0f);
    return a + ab * t;
}

float distanceTo(const Circle& circle, Vec2 p) {
    return std::max(0.0f, (p - circle.centre).length() - circle.radius);
}

float distanceTo(const Box& box, Vec2 p) {
    const Vec2 local = toBoxFrame(box, p);
    // Half size (1, 1) and local (4, 5) give overshoots 3 and 4, hence distance 5; inside the box
    // both are 0.
    const float dx = std::max(0.0f, std::abs(local.x) - box.halfSize.x);
    const float dy = std::max(0.0f, std::abs(local.y) - box.halfSize.y);
    return Vec2(dx, dy).length();
}

float distanceTo(const Polygon& polygon, Vec2 p) {
    if (pointInPolygon(polygon.points, p)) return 0;
    return (closestPointOnBoundary(polygon.points, p) - p).length();
}

const char* problemOf(const Circle& circle) {
    // Finiteness comes first, since NaN < 0 is false and would slip past the sign test.
    if (!circle.centre.isFinite() || !isFinite(circle.radius)) return "circle has a non-finite value";
    if (circle.radius < 0) return "circle has a negative radius";
    return nullptr;
}

const char* problemOf(const Box& box) {
    if (!box.centre.isFinite() || !box.halfSize.isFinite() || !isFinite(box.rotationDegrees))
        return "box has a non-finite value";
    if (box.halfSize.x < 0 || box.halfSize.y < 0) return "box has a negative half size";
    return nullptr;
}

const char* problemOf(const Polygon& polygon) {
    if (polygon.points.size() < 3) return "polygon has fewer than three points";
    for (Vec2 p : polygon.points)
        if (!p.isFinite()) return "polygon has a non-finite point";
    return nullptr;
}

Aabb boundsOf(const Circle& circle) {
    const Vec2 r(circle.radius, circle.radius);
    return {circle.centre - r, circle.centre + r};
}

Aabb boundsOf(const Box& box) {
    const float a = box.rotationDegrees * kDegToRad;
    // Absolute values keep the two contributions from cancelling: half size (2, 1) at 90 degrees
    // gives extent (1, 2).
    const float c = std::abs(std::cos(a)), s = std::abs(std::sin(a));
    const Vec2 extent(c * box.halfSize.x + s * box.halfSize.y, s * box.halfSize.x + c * box.halfSize.y);
    return {box.centre - extent, box.centre + extent};
}

Aabb boundsOf(const Polygon& polygon) {
    if (polygon.points.empty()) return {};
    Aabb bounds{polygon.points.front(), polygon.points.front()};
    for (Vec2 p : polygon.points) {
        bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)};
        bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)};
    }
    return bounds;
}

}  // namespace

const char* shapeProblem(const Shape& shape) {
    return std::visit([](const auto& s) { return problemOf(s); }, shape);
}

bool pointInPolygon(std::span<const Vec2> points, Vec2 p) {
    if (points.size() < 3) return false;
    bool inside = false;
    // j trails i and starts at the last point, so the first edge visited is the closing one.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vec2 a = points[i], b = points[j];
        // An edge counts only when its ends lie on different sides of p's height, an end exactly
        // at that height being treated as below. An outline crossing that height at a corner
        // therefore toggles once, and a horizontal edge is skipped, which keeps b.y - a.y from
        // being zero.
        if ((a.y > p.y) != (b.y > p.y)) {
            const float crossingX = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < crossingX) inside = !inside;
        }
    }
    return inside;
}

Vec2 closestPointOnBoundary(std::span<const Vec2> points, Vec2 p) {
    if (points.empty()) return p;
    Vec2 best = points.front();
    float bestDistanceSquared = kInfinity;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vec2 candidate = closestPointOnSegment(points[j], points[i], p);
        const float d = (candidate - p).lengthSquared();
        if (d < bestDistanceSquared) {
            bestDistanceSquared = d;
            best = candidate;
        }
    }
    return best;
}

float distanceToShape(const Shape& shape, Vec2 p) {
    // Infinity fails the cast's distance <= radius test, as cast radii are finite.
    if (!p.isFinite() || shapeProblem(shape)) return kInfinity;
    return std::visit([p](const auto& s) { return distanceTo(s, p); }, shape);
}

bool circleOverlapsShape(const Shape& shape, Vec2 centre, float radius) {
    return distanceToShape(shape, centre) <= radius;
}

Aabb boundingBox(const Shape& shape) {
    return std::visit([](const auto& s) { return boundsOf(s); }, shape);
}

}  // namespace engine
