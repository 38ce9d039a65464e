/*
 * Checks how the rendering camera maps between screen and world, and how a virtual camera drives
 * it through a confiner. The first tests build bare cameras in their own engines; the others share
 * a loaded scene in which a test moves the virtual camera, runs a frame and reads where the
 * rendering camera went. The virtual camera's own position is left alone throughout, and limits
 * and shakes show only in the view. Expected positions come from the polygon's bounds and half the
 * view's size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/camera/camera_confiner.h"
#include "engine/camera/virtual_camera.h"
#include "engine/physics/physics_2d.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-4f;

// Relative to the size of the values: float coordinates far from the origin carry fewer decimals.
void expectNear(Vec3 got, Vec3 want, const std::string& what) {
    for (auto [g, w] : {std::pair{got.x, want.x}, std::pair{got.y, want.y}, std::pair{got.z, want.z}})
        EXPECT_NEAR(g, w, kTolerance * std::max(1.0f, std::abs(w))) << what;
}

// The orthographic size is half the view's height, and the width follows from the aspect ratio. At
// 1280 x 720 and size 5 the half width is 5 * 1280 / 720 = 8.89, so pixel (0, 0) lands at (-8.89,
// -5).
TEST(CameraScreenTest, ScreenAndWorldPointsRoundTripAtSeveralSizes) {
    struct Case {
        Vec2 screen;
        float size;
        Vec3 at;
    };
    const std::vector<Case> cases = {
        {{1280, 720}, 5, {0, 0, -10}}, {{720, 1280}, 3.5f, {12, -4, -10}}, {{1, 1}, 1, {0.5f, 0.5f, 0}},
        {{2400, 1080}, 8, {-100, 40, -3}},
    };
    for (const Case& c : cases) {
        Engine eng;
        Camera& camera = eng.createObject("Camera").addComponent<Camera>();
        camera.transform().setPosition(c.at);
        camera.setScreenSize(c.screen);
        camera.orthographicSize = c.size;
        const float halfWidth = c.size * c.screen.x / c.screen.y;
        const std::string what = std::to_string(c.screen.x) + " x " + std::to_string(c.screen.y);

        expectNear(camera.screenToWorldPoint({0, 0, 0}), {c.at.x - halfWidth, c.at.y - c.size, c.at.z}, what + " bottom left");
        // The z of a screen point is a distance from the camera and is added to the camera's own
        // z.
        expectNear(camera.screenToWorldPoint({c.screen.x, c.screen.y, 10}),
                   {c.at.x + halfWidth, c.at.y + c.size, c.at.z + 10}, what + " top right, depth 10");
        expectNear(camera.screenToWorldPoint({c.screen.x / 2, c.screen.y / 2, 0}), c.at, what + " centre");
        // Fractions of the screen; the last one lies outside it, as the mapping must not clamp to
        // the visible area.
        for (Vec3 s : {Vec3{0.25f, 0.75f, 0}, Vec3{0.9f, 0.1f, 4}, Vec3{-0.5f, 1.5f, 1}}) {
            const Vec3 pixel{s.x * c.screen.x, s.y * c.screen.y, s.z};
            expectNear(camera.worldToScreenPoint(camera.screenToWorldPoint(pixel)), pixel, what + " round trip");
        }
    }
}

// Zero, negative and infinite sizes are covered because the mapping divides by the screen size,
// and one bad value would spoil the points computed after it.
TEST(CameraScreenTest, ABadScreenSizeIsRefusedAndTheOldOneKept) {
    Engine eng;
    Camera& camera = eng.createObject("Camera").addComponent<Camera>();
    camera.setScreenSize({800, 400});
    for (Vec2 bad : {Vec2{0, 400}, Vec2{800, -1}, Vec2{std::numeric_limits<float>::infinity(), 1}}) {
        camera.setScreenSize(bad);
        EXPECT_EQ(camera.screenSize(), (Vec2{800, 400}));
    }
    EXPECT_TRUE(camera.screenToWorldPoint({400, 200, 0}).isFinite());
}

// The fixture scene: a rendering camera tagged "MainCamera", a virtual camera with a confiner bound to
// the background's polygon, which covers x -9..11 and y -5..5 once its object's placement is applied.
class CameraSceneTest : public testing_support::EngineTest {
protected:
    CameraSceneTest() : EngineTest("camera") {
        eng.loadSceneNow(0);
        camera = Camera::main(eng);
        follow = eng.find("Follow")->getComponent<VirtualCamera>();
        camera->setScreenSize({1000, 500});
    }
    // Where the rendering camera ends up after one frame with the virtual camera at `at`.
    Vec2 viewFor(Vec2 at, float size) {
        follow->transform().setPosition({at, -10});
        follow->orthographicSize = size;
        follow->getComponent<CameraConfiner>()->lensChanged();
        frames(1);
        return camera->transform().position().xy();
    }
    // At the fixture's 1000 x 500 screen the half width is twice the lens size, so a lens of 2
    // lets the view's centre range over x -5..7 and y -3..3.
    static constexpr Aabb kBounds{{-9, -5}, {11, 5}};
    Camera* camera = nullptr;
    VirtualCamera* follow = nullptr;
};

TEST_F(CameraSceneTest, SceneDataPlacesEveryComponentAndField) {
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(follow, nullptr);
    frames(1);
    EXPECT_EQ(camera->orthographicSize, 2);  // taken from the lens
    EXPECT_EQ(camera->transform().position().z, -10);
    EXPECT_EQ(follow->getComponent<CameraConfiner>()->boundingShape.get(),
              eng.find("Background")->getComponent<PolygonCollider2D>());

    std::array<CastHit, 6> hits;
    Physics2D& physics = physics2D(eng);
    // The count must be exactly 1 before `hits[0]` is read. The masks pick layers by bit: `1u <<
    // 6` is layer 6 alone, and `~1u` is every layer except 0.
    ASSERT_EQ(physics.circleCast({3.5f, 1}, 0.01f, 1u << 6, hits), 1);  // the circle's offset applies
    EXPECT_NE(dynamic_cast<CircleCollider2D*>(Physics2D::colliderOf(hits[0])), nullptr);
    EXPECT_EQ(physics.circleCast({3, 2.5f}, 0.01f, ~1u, hits), 0);      // the box is disabled
    EXPECT_EQ(physics.circleCast({3.5f, 1}, 0.01f, 1u << 5, hits), 0);   // other layer
}

// The polygon is a rectangle, so x and y can be worked out separately. Past the left edge, the
// lens of 2 has half sizes (4, 2), and x = -20 is clamped to -9 + 4 = -5. With the 3000 x 1000
// screen and lens 4 the view is 24 wide against 20, so x goes to the middle, 1, while y = 6 is
// still clamped to 1.
TEST_F(CameraSceneTest, TheViewStaysInsideThePolygonAndIsCentredWhereThePolygonIsSmaller) {
    struct Case {
        const char* name;
        Vec2 screen;
        float size;
        Vec2 at;
    };
    const std::vector<Case> cases = {
        {"inside", {1000, 500}, 2, {1, 1}},         {"past the left edge", {1000, 500}, 2, {-20, 0}},
        {"past the right edge", {1000, 500}, 2, {30, 1}}, {"past the top", {1000, 500}, 2, {0, 9}},
        {"past the bottom", {1000, 500}, 2, {2, -9}},    {"past a corner", {1000, 500}, 2, {-20, 20}},
        {"wider lens", {1000, 500}, 4, {-20, 20}},       {"narrow screen", {500, 1000}, 3, {30, -30}},
        {"lens as large as the polygon", {1000, 500}, 5, {4, 4}},
        {"wider than the polygon only", {3000, 1000}, 4, {6, 6}},
        {"larger than the polygon", {1000, 500}, 7, {-3, 3}},
    };
    for (const Case& c : cases) {
        camera->setScreenSize(c.screen);
        const Vec2 half(c.size * c.screen.x / c.screen.y, c.size);
        const Vec2 centre = (kBounds.min + kBounds.max) * 0.5f;
        const auto fit = [&](float v, float lo, float hi, float h, float mid) {
            // The size test has to come first: where the view is larger than the range, the lower
            // limit would lie above the upper one, which `std::clamp` does not allow.
            return hi - lo <= 2 * h ? mid : std::clamp(v, lo + h, hi - h);
        };
        const Vec2 want(fit(c.at.x, kBounds.min.x, kBounds.max.x, half.x, centre.x),
                        fit(c.at.y, kBounds.min.y, kBounds.max.y, half.y, centre.y));
        const Vec2 got = viewFor(c.at, c.size);
        EXPECT_NEAR(got.x, want.x, kTolerance) << c.name;
        EXPECT_NEAR(got.y, want.y, kTolerance) << c.name;
        EXPECT_EQ(follow->transform().position().xy(), c.at) << c.name << ": the virtual camera itself stays";
    }
}

// The virtual camera stays far past the left edge, so the view's x is the edge plus the half
// width: -5 for lens 2, -1 for 4 and -3 for 3.
TEST_F(CameraSceneTest, ALensChangeRefitsTheBounds) {
    const Vec2 at(-20, 0);
    EXPECT_NEAR(viewFor(at, 2).x, kBounds.min.x + 2 * 2, kTolerance);
    follow->orthographicSize = 4;  // a pinch step: the lens grows and the confiner is told
    follow->getComponent<CameraConfiner>()->lensChanged();
    frames(1);
    EXPECT_NEAR(camera->transform().position().x, kBounds.min.x + 4 * 2, kTolerance);
    EXPECT_EQ(camera->orthographicSize, 4);
    follow->orthographicSize = 3;  // without the notice the fit follows too
    frames(1);
    EXPECT_NEAR(camera->transform().position().x, kBounds.min.x + 3 * 2, kTolerance);
}

TEST_F(CameraSceneTest, AMovedBoundingShapeIsFollowed) {
    viewFor({-20, 0}, 2);
    eng.find("Background")->transform().setLocalPosition({-3, 0, 0});  // now x -13..7
    frames(1);
    EXPECT_NEAR(camera->transform().position().x, -13 + 4, kTolerance);
}

// A shake of 0.1 s lasts 6 frames, so it is still on after 5 and over after 7. From (1, 1) an
// offset of up to 1 stays within the allowed centre range, so the confiner does not hide any of
// it.
TEST_F(CameraSceneTest, AShakeMovesTheViewAndEndsWhereItStarted) {
    const Vec2 start = viewFor({1, 1}, 2);
    follow->shake(0.1f, 1, 5);
    float largest = 0;
    int moved = 0;
    for (int i = 0; i < 5; ++i) {  // 5 frames of 1/60 s: still shaking
        frames(1);
        const float off = (camera->transform().position().xy() - start).length();
        largest = std::max(largest, off);
        moved += off > 0.01f;
        EXPECT_EQ(follow->transform().position().xy(), (Vec2{1, 1})) << "the object is never moved";
    }
    // Not all five frames need to show an offset, as a shake may pass close to its starting point.
    EXPECT_GE(moved, 3);
    EXPECT_LE(largest, 1 + kTolerance);
    frames(2);
    EXPECT_FALSE(follow->isShaking());
    EXPECT_EQ(camera->transform().position().xy(), start);
}

// The shake takes 12 frames of game time. Six run first, the 30 at time scale 0 do not count, and
// 7 more bring the total to 13, just past the end. During the shake the limit is applied to the
// shaken position, so the view never leaves the left edge.
TEST_F(CameraSceneTest, AShakeAtAnEdgeStaysInsideAndTimeScaleZeroHoldsIt) {
    const Vec2 start = viewFor({-20, 0}, 2);
    follow->shake(0.2f, 3, 10);
    for (int i = 0; i < 6; ++i) {
        frames(1);
        EXPECT_GE(camera->transform().position().x, kBounds.min.x + 4 - kTolerance);
    }
    eng.setTimeScale(0);
    frames(30);
    EXPECT_TRUE(follow->isShaking());
    eng.setTimeScale(1);
    frames(7);
    EXPECT_FALSE(follow->isShaking());
    EXPECT_EQ(camera->transform().position().xy(), start);
}

}  // namespace
}  // namespace engine
