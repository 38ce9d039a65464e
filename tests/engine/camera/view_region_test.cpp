/*
 * Checks the region in which a view's centre may lie so that the view stays within a polygon.
 * `fitView` builds the region from an outline and half the view's size, and `confine` moves a
 * wanted position into it. The last test goes through the confiner component, which takes its
 * outline from a collider and logs shapes it cannot follow exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/camera/camera_confiner.h"
#include "engine/camera/view_region.h"
#include "engine/core/engine.h"
#include "engine/physics/log_capture.h"

namespace engine {
namespace {

// Slightly shrunk corners of the view centred at `c`, so that a view touching an edge counts as inside.
bool viewInside(const std::vector<Vec2>& polygon, Vec2 c, Vec2 half) {
    const Vec2 h = half * 0.999f;
    for (Vec2 corner : {Vec2(-h.x, -h.y), Vec2(h.x, -h.y), Vec2(h.x, h.y), Vec2(-h.x, h.y)})
        if (!pointInPolygon(polygon, c + corner)) return false;
    return true;
}

TEST(ViewRegionTest, ConvexOutlinesKeepTheWholeViewInsideAndLeaveFittingPositionsAlone) {
    struct Case {
        const char* name;
        std::vector<Vec2> polygon;
        Vec2 half;
    };
    const std::vector<Case> cases = {
        {"diamond", {{0, -10}, {10, 0}, {0, 10}, {-10, 0}}, {2, 1}},
        {"clockwise hexagon", {{-8, 0}, {-4, 6}, {4, 6}, {8, 0}, {4, -6}, {-4, -6}}, {3, 2}},
        {"slanted quad", {{0, 0}, {20, 2}, {18, 12}, {-2, 9}}, {4, 2.5f}},
    };
    for (const Case& c : cases) {
        const ViewRegion region = fitView(c.polygon, c.half);
        ASSERT_TRUE(region.usable) << c.name;
        EXPECT_FALSE(region.concave) << c.name;
        for (int i = 0; i < 40; ++i) {
            // The 40 positions circle the region's centre at distances of 1, 5, 9, 13 and 17 in
            // turn, which mixes ones that fit with ones far outside. The outlines also run in both
            // directions, as the hexagon is clockwise.
            const float angle = i * 0.7f;
            const float reach = 1.0f + (i % 5) * 4;
            const Vec2 wanted = region.centre + Vec2(std::cos(angle), std::sin(angle)) * reach;
            const Vec2 got = confine(region, wanted);
            EXPECT_TRUE(viewInside(c.polygon, got, c.half)) << c.name << " from (" << wanted.x << ", " << wanted.y << ")";
            // A view that already fits must not be pulled toward the centre or an edge.
            if (viewInside(c.polygon, wanted, c.half)) {
                EXPECT_NEAR(got.x, wanted.x, 1e-4f) << c.name;
                EXPECT_NEAR(got.y, wanted.y, 1e-4f) << c.name;
            }
        }
    }
}

// No points, two points, three on one line and a coordinate that is not a number: none of them
// encloses an area, so `confine` hands the position back unchanged.
TEST(ViewRegionTest, RefusedOutlinesPassPositionsThrough) {
    const std::vector<std::vector<Vec2>> bad = {{}, {{0, 0}, {1, 1}}, {{0, 0}, {1, 1}, {2, 2}},
                                                {{0, 0}, {1, 0}, {NAN, 1}}};
    for (const auto& polygon : bad) {
        const ViewRegion region = fitView(polygon, {1, 1});
        EXPECT_FALSE(region.usable) << polygon.size() << " points";
        EXPECT_EQ(confine(region, {7, -3}), (Vec2{7, -3}));
    }
}

TEST(ViewRegionTest, AConcaveOrThinBoundingShapeIsLoggedOnceAndNeverCrashes) {
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        bool confined;
        const char* mentioned;
    };
    const std::vector<Case> cases = {
        {"ConcaveBounds", {{0, 0}, {30, 0}, {30, 20}, {20, 20}, {20, 5}, {10, 5}, {10, 20}, {0, 20}}, true, "convex hull"},
        {"ThinBounds", {{0, 0}, {30, 0}}, false, "three finite points"},
    };
    for (const Case& c : cases) {
        Engine eng;
        testing_support::LogCapture log;
        auto& shape = eng.createObject(c.name).addComponent<PolygonCollider2D>();
        shape.points = c.points;
        auto& confiner = eng.createObject("Follow").addComponent<CameraConfiner>();
        confiner.boundingShape = &shape;
        for (int i = 0; i < 3; ++i) {
            // This asks for a new fit on every pass, yet the log may hold just one line after
            // three.
            confiner.lensChanged();
            const Vec2 got = confiner.confine({-50, -50}, {2, 1});
            // The position lies far outside both shapes, so getting it back unchanged means no
            // limit was applied. The concave shape still limits it, through its hull.
            EXPECT_EQ(got == (Vec2{-50, -50}), !c.confined) << c.name;
        }
        EXPECT_EQ(log.lines(), 1) << log.text();
        EXPECT_NE(log.text().find(c.mentioned), std::string::npos) << log.text();
    }
}

}  // namespace
}  // namespace engine
