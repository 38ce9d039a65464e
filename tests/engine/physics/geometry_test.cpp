/*
 * Checks the plain geometry functions on circles, turned boxes and polygons: distance, overlap,
 * point in polygon, closest boundary point and bounding box. Each test runs a table of hand-worked
 * values through one function, with a small tolerance where rounding matters. A concave "U" is
 * shared by most of them, because its notch is inside the bounding box but outside the shape. The
 * last test feeds in shapes that must be refused and expects the functions to treat them as
 * containing nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/physics/geometry.h"

namespace engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Also the expected answer for a refused shape: an infinite distance is out of reach of any finite
// radius.
constexpr float kInf = std::numeric_limits<float>::infinity();

// A "U": two arms 1 wide standing on a base, with a 1 x 2 notch between them (x 1..2, y 1..3).
const Polygon kU{{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}};
// The same points in reverse order, so a result that depends on the winding shows up as a
// difference between the two.
const Polygon kUClockwise{{{0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}, {0, 0}}};

struct DistanceCase {
    const char* name;
    Shape shape;
    Vec2 point;
    float expected;
};

// Box sizes are half extents. From a 2 by 1 box the point (5, 5) is 3 and 4 beyond the corner, so
// 5 away. A unit box turned 45 degrees has its corner at 1.414 on the x axis, so 1.3 is inside and
// 2 is about 0.586 outside. The middle of the notch at (1.5, 2.5) is 0.5 from both arms.
TEST(GeometryTest, DistanceFromPointToShapeIsZeroInsideAndExactOutside) {
    const std::vector<DistanceCase> cases = {
        {"circle centre", Circle{{1, 1}, 0.5f}, {1, 1}, 0},
        {"circle outside", Circle{{1, 1}, 0.5f}, {4, 5}, 4.5f},
        {"box side", Box{{0, 0}, {2, 1}, 0}, {0, 1.5f}, 0.5f},
        {"box corner", Box{{0, 0}, {2, 1}, 0}, {5, 5}, 5},
        {"box inside", Box{{0, 0}, {2, 1}, 0}, {1.9f, -0.9f}, 0},
        {"box turned 90 degrees", Box{{0, 0}, {2, 1}, 90}, {0, 1.5f}, 0},
        {"box turned 90 degrees, side", Box{{0, 0}, {2, 1}, 90}, {1.5f, 0}, 0.5f},
        {"box turned 45 degrees, corner on the x axis", Box{{0, 0}, {1, 1}, 45}, {1.3f, 0}, 0},
        {"box turned 45 degrees, beyond the corner", Box{{0, 0}, {1, 1}, 45}, {2, 0}, 2 - std::sqrt(2.0f)},
        {"U arm", kU, {0.5f, 2}, 0},
        {"U base", kU, {1.5f, 0.5f}, 0},
        {"U notch", kU, {1.5f, 2.5f}, 0.5f},
        {"U notch, near its floor", kU, {1.5f, 1.1f}, 0.1f},
        {"U outside, beyond a corner", kU, {-3, -4}, 5},
        {"U clockwise arm", kUClockwise, {2.5f, 2}, 0},
        {"U clockwise notch", kUClockwise, {1.5f, 2.5f}, 0.5f},
    };
    for (const auto& c : cases) EXPECT_NEAR(distanceToShape(c.shape, c.point), c.expected, 1e-5f) << c.name;
}

TEST(GeometryTest, CircleOverlapsWhenItReachesTheShapeTouchingIncluded) {
    struct Case {
        Vec2 centre;
        float radius;
        bool expected;
    };
    // The right side is at x = 1, so the centre at 1.25 leaves a gap of 0.25. These values are
    // exact in floating point, so the touching case at radius 0.25 needs no tolerance.
    const Box box{{0, 0}, {1, 1}, 0};
    const std::vector<Case> cases = {
        {{1.25f, 0}, 0.28f, true}, {{1.25f, 0}, 0.25f, true}, {{1.25f, 0}, 0.2f, false}, {{0, 0}, 0, true}};
    for (const auto& c : cases)
        EXPECT_EQ(circleOverlapsShape(box, c.centre, c.radius), c.expected) << c.centre.x << " r " << c.radius;
}

TEST(GeometryTest, PointInPolygonFollowsConcaveOutlineInEitherWinding) {
    struct Case {
        Vec2 point;
        bool expected;
    };
    // The points keep clear of the outline, so no answer is fixed for a point on an edge. The one
    // at (-0.5, 1) is level with the notch floor, in line with two corners and the edge between
    // them.
    const std::vector<Case> cases = {{{0.5f, 2.5f}, true}, {{2.5f, 2.5f}, true}, {{1.5f, 0.5f}, true},
                                     {{1.5f, 2}, false},   {{-0.5f, 1}, false},  {{1.5f, 3.5f}, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(pointInPolygon(kU.points, c.point), c.expected) << c.point.x << ", " << c.point.y;
        EXPECT_EQ(pointInPolygon(kUClockwise.points, c.point), c.expected) << c.point.x << ", " << c.point.y;
    }
}

// Works on the outline only: a point inside an arm gets a point on the wall, where the distance to
// the shape would be 0.
TEST(GeometryTest, ClosestBoundaryPointIsOnTheNearestEdgeFromInsideAndOutside) {
    struct Case {
        Vec2 point;
        Vec2 expected;
    };
    const std::vector<Case> cases = {
        {{0.2f, 2}, {0, 2}},        // inside an arm: its outer wall
        {{1.3f, 2}, {1, 2}},        // in the notch: the left arm's inner wall
        {{1.5f, 1.2f}, {1.5f, 1}},  // just above the notch floor
        {{4, 4}, {3, 3}},           // beyond a corner: the corner itself
        {{-1, 1.5f}, {0, 1.5f}},    // left of the outline
    };
    for (const auto& c : cases) {
        const Vec2 got = closestPointOnBoundary(kU.points, c.point);
        EXPECT_NEAR(got.x, c.expected.x, 1e-5f) << c.point.x << ", " << c.point.y;
        EXPECT_NEAR(got.y, c.expected.y, 1e-5f) << c.point.x << ", " << c.point.y;
    }
    // With no outline there is nothing to be closest to, and the point itself comes back.
    EXPECT_EQ(closestPointOnBoundary({}, {4, 4}), Vec2(4, 4));
}

TEST(GeometryTest, BoundingBoxCoversTheTurnedShape) {
    struct Case {
        const char* name;
        Shape shape;
        Aabb expected;
    };
    // Half the diagonal of a square with half extent 1, which is how far it reaches along each
    // axis when turned 45 degrees.
    const float h = std::sqrt(2.0f);
    const std::vector<Case> cases = {
        {"circle", Circle{{1, 2}, 0.5f}, {{0.5f, 1.5f}, {1.5f, 2.5f}}},
        {"box", Box{{1, 1}, {2, 1}, 0}, {{-1, 0}, {3, 2}}},
        {"box turned 90", Box{{1, 1}, {2, 1}, 90}, {{0, -1}, {2, 3}}},
        {"square turned 45", Box{{0, 0}, {1, 1}, 45}, {{-h, -h}, {h, h}}},
        {"U", kU, {{0, 0}, {3, 3}}},
    };
    for (const auto& c : cases) {
        const Aabb got = boundingBox(c.shape);
        EXPECT_NEAR(got.min.x, c.expected.min.x, 1e-5f) << c.name;
        EXPECT_NEAR(got.min.y, c.expected.min.y, 1e-5f) << c.name;
        EXPECT_NEAR(got.max.x, c.expected.max.x, 1e-5f) << c.name;
        EXPECT_NEAR(got.max.y, c.expected.max.y, 1e-5f) << c.name;
    }
}

TEST(GeometryTest, RefusedShapesContainNothing) {
    // The two-point polygon must stay second, since it is picked out by index below. std::get
    // would throw if another kind of shape stood there.
    const std::vector<Shape> bad = {
        Polygon{},
        Polygon{{{0, 0}, {1, 0}}},
        Polygon{{{0, 0}, {1, 0}, {kNaN, 1}}},
        Polygon{{{0, 0}, {kInf, 0}, {0, 1}}},
        Circle{{0, kNaN}, 1},
        Circle{{0, 0}, -1},
        Box{{0, 0}, {1, kInf}, 0},
        Box{{0, 0}, {1, 1}, kNaN},
        Box{{0, 0}, {-1, 1}, 0},
    };
    for (size_t i = 0; i < bad.size(); ++i) {
        // A null result means the shape is sound, anything else is a description of the problem.
        EXPECT_NE(shapeProblem(bad[i]), nullptr) << i;
        EXPECT_EQ(distanceToShape(bad[i], {0, 0}), kInf) << i;
        EXPECT_FALSE(circleOverlapsShape(bad[i], {0, 0}, 100)) << i;
    }
    EXPECT_EQ(shapeProblem(kU), nullptr);
    EXPECT_EQ(shapeProblem(Box{{0, 0}, {1, 1}, 30}), nullptr);
    // The point lies right on the segment between the two points and still does not count as
    // inside.
    EXPECT_FALSE(pointInPolygon(std::get<Polygon>(bad[1]).points, {0.5f, 0}));
    // A sound shape gives the same infinite distance when the point itself is not finite.
    EXPECT_EQ(distanceToShape(kU, {kNaN, 0}), kInf);
}

}  // namespace
}  // namespace engine
