#pragma once
// World-space shapes and the exact tests on them. Pure functions without logging: callers that keep a
// shape (colliders, the camera's confiner) check shapeProblem() once when the shape changes and report it.
#include <span>
#include <variant>
#include <vector>

#include "engine/base/math.h"

namespace engine {

struct Aabb {
    Vec2 min, max;
};

struct Circle {
    Vec2 centre;
    float radius = 0;
};

struct Box {
    Vec2 centre;
    Vec2 halfSize;
    float rotationDegrees = 0;  // counter-clockwise
};

// A simple polygon, convex or concave, in either winding. Its edges close back to the first point.
struct Polygon {
    std::vector<Vec2> points;
};

using Shape = std::variant<Circle, Box, Polygon>;

// Why the shape cannot be used (fewer than three polygon points, a non-finite value, a negative size),
// or nullptr when it can. A refused shape contains nothing: its distance is infinite.
const char* shapeProblem(const Shape& shape);

// Even-odd rule, so either winding works; a point exactly on an edge may fall either way.
bool pointInPolygon(std::span<const Vec2> points, Vec2 p);

// The nearest point on the closed outline. With no points there is no outline and p comes back.
Vec2 closestPointOnBoundary(std::span<const Vec2> points, Vec2 p);

// Distance from p to the shape, 0 inside it; infinite for a refused shape or a non-finite p.
float distanceToShape(const Shape& shape, Vec2 p);

// Touching counts as overlapping.
bool circleOverlapsShape(const Shape& shape, Vec2 centre, float radius);

Aabb boundingBox(const Shape& shape);

}  // namespace engine
