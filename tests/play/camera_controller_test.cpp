#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/camera/camera.h"

#include "engine/camera/virtual_camera.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "game/play/CameraController.h"
#include "game/state/DataSaveManager.h"
#include "game/state/SceneData.h"
#include "state/save_test_support.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// The camera fixture (a rendering camera, a confined virtual camera of size 2 over a large background)
// with a controller added, limits 2..6 unless a test says otherwise.
class CameraControllerTest : public SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        engine::Assets::setRoot(std::string(LOOKOUT_TEST_FIXTURES) + "/camera");
    }
    void TearDown() override {
        engine::Assets::setRoot(LOOKOUT_ASSET_DIR);
        SaveFolderTest::TearDown();
    }
    void enter(int stage = 3, float minZoom = 2, float maxZoom = 6) {
        eng.loadSceneNow(0);
        engine::GameObject& m = eng.createObject("Managers");
        m.addComponent<DataSaveManager>();
        m.addComponent<SceneData>().index = stage;
        cam = &m.addComponent<CameraController>();
        cam->moveSpeed = 1;
        cam->zoomSpeed = 1;
        cam->minZoom = minZoom;
        cam->maxZoom = maxZoom;
        eng.step(kFrame);
    }
    engine::Input& in() { return eng.service<engine::Input>(); }
    engine::VirtualCamera& vcam() { return *eng.findWithTag("VirtualCamera")->getComponent<engine::VirtualCamera>(); }
    float x() { return vcam().transform().position().x; }
    // One finger lands, then moves by `step` pixels once; returns the camera's x change of that move.
    float dragOnce(float step) {
        in().touchDown(0, {600, 300});
        eng.step(kFrame);
        const float before = x();
        in().touchMove(0, {600 + step, 300});
        eng.step(kFrame);
        return x() - before;
    }
    void lift() {
        in().touchUp(0, in().touch(0).position);
        eng.step(kFrame);
    }

    engine::Engine eng;
    CameraController* cam = nullptr;
};

TEST_F(CameraControllerTest, DragMovesAgainstTheFingerScaledByZoomAndScrollSpeed) {
    struct Case {
        const char* name;
        float size, minZoom, maxZoom, scrollSpeed;
        float expectedMove;  // 10 px at 60 fps: d = 1, move = -0.1 * k * scrollSpeed * moveSpeed
    };
    const std::vector<Case> cases = {
        {"smallest size", 2, 2, 6, 1, -0.05f},
        {"largest size", 6, 2, 6, 1, -0.15f},
        {"equal limits", 4, 4, 4, 1, -0.05f},
        {"half scroll speed", 6, 2, 6, 0.5f, -0.075f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter(3, c.minZoom, c.maxZoom);
        DataSaveManager::instance->stageData.scrollSpeed = c.scrollSpeed;
        vcam().orthographicSize = c.size;
        EXPECT_NEAR(dragOnce(10), c.expectedMove, 1e-4);
        lift();
    }
}

TEST_F(CameraControllerTest, ReleaseGlidesOnDecayingEachFrameUntilTheStepIsTiny) {
    enter();
    dragOnce(10);
    lift();  // the lifting finger is still counted: its frame is a drag step, not a glide
    float previous = cam->glideVelocity().x;
    EXPECT_NEAR(previous, 1, 1e-4);
    int glideFrames = 0;
    while (cam->glideVelocity().x > 0 && glideFrames < 200) {
        const float before = x();
        eng.step(kFrame);
        EXPECT_NEAR(x() - before, previous > 0.01f ? -0.05f * previous : 0, 1e-4);
        EXPECT_NEAR(cam->glideVelocity().x, previous > 0.01f ? previous * 0.925f : 0, 1e-5);
        previous = cam->glideVelocity().x;
        ++glideFrames;
    }
    EXPECT_GT(glideFrames, 50);
    EXPECT_LT(glideFrames, 200);
}

TEST_F(CameraControllerTest, FingerThatRestsBeforeLiftingLeavesNoGlide) {
    enter();
    dragOnce(10);
    for (int i = 0; i < 8; ++i) eng.step(kFrame);  // resting over 0.1 s
    lift();
    const float before = x();
    eng.step(kFrame);
    EXPECT_EQ(x(), before);
}

TEST_F(CameraControllerTest, PinchFactorFollowsDpiWithZeroCountingAsHalf) {
    auto pinchChange = [&](float dpi) {
        enter(3, 1, 10);
        in().setScreen({1920, 1080, dpi});
        vcam().orthographicSize = 5;
        in().touchDown(0, {800, 500});
        in().touchDown(1, {1000, 500});
        eng.step(kFrame);
        const float before = vcam().orthographicSize;
        in().touchMove(1, {1100, 500});  // apart: zoom in
        eng.step(kFrame);
        EXPECT_TRUE(cam->isZooming);
        const float change = vcam().orthographicSize - before;
        in().touchUp(0, {800, 500});
        in().touchUp(1, {1100, 500});
        eng.step(kFrame);
        return change;
    };
    const float at160 = pinchChange(160);
    const float atZero = pinchChange(0);
    EXPECT_LT(at160, 0);
    EXPECT_NEAR(atZero / at160, 0.5f, 1e-3);
}

TEST_F(CameraControllerTest, EqualLimitsDriveEveryPinchToThatSize) {
    enter(3, 3, 3);
    vcam().orthographicSize = 5;
    in().touchDown(0, {800, 500});
    in().touchDown(1, {1000, 500});
    for (int i = 0; i < 30; ++i) eng.step(kFrame);
    EXPECT_NEAR(vcam().orthographicSize, 3, 1e-3);
}

TEST_F(CameraControllerTest, StageEightNeitherMovesNorZooms) {
    enter(8);
    EXPECT_EQ(dragOnce(50), 0.0f);
    in().touchDown(1, {900, 500});
    eng.step(kFrame);
    EXPECT_FALSE(cam->isZooming);
}

TEST_F(CameraControllerTest, GlideToATargetTakesPointEightyFiveSeconds) {
    enter();
    cam->MoveCameraToTarget(2, 1, 99);
    for (int i = 0; i < 52; ++i) eng.step(kFrame);
    const engine::Vec3 p = vcam().transform().position();
    EXPECT_NEAR(p.x, 2, 1e-3);
    EXPECT_NEAR(p.y, 1, 1e-3);
    EXPECT_EQ(p.z, -10.0f);
}

// Fingers reported anywhere (far off the screen, at the float's end, not a number at all) may pinch or drag
// the view only within its limits: the camera stays finite, inside the picture, and answers the next drag.
TEST_F(CameraControllerTest, AGestureOfAnySizeLeavesTheViewFiniteConfinedAndUsable) {
    constexpr float kHuge = 1e20f, kEnd = 3e38f;
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::vector<engine::Vec2> down;  // one finger drags, two pinch
        std::vector<engine::Vec2> to;
    };
    const std::vector<Case> cases = {
        {"pinch apart by 1e20", {{600, 300}, {700, 300}}, {{600, 300}, {kHuge, 300}}},
        {"pinch apart past the float's end", {{600, 300}, {700, 300}}, {{-kEnd, 300}, {kEnd, 300}}},
        {"pinch together from the float's ends", {{-kEnd, 300}, {kEnd, 300}}, {{640, 300}, {640, 300}}},
        {"pinch to a finger that is not a number", {{600, 300}, {700, 300}}, {{600, 300}, {nan, nan}}},
        {"pinch to a finger at infinity", {{600, 300}, {700, 300}}, {{600, 300}, {inf, 300}}},
        {"drag by 1e20", {{600, 300}}, {{kHuge, -kHuge}}},
        {"drag from one end of the float to the other", {{-kEnd, -kEnd}}, {{kEnd, kEnd}}},
        {"drag to a point that is not a number", {{600, 300}}, {{nan, 300}}},
        {"drag to infinity", {{600, 300}}, {{-inf, inf}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter(3, 2, 6);
        for (size_t f = 0; f < c.down.size(); ++f) in().touchDown(int(f), c.down[f]);
        eng.step(kFrame);
        for (int frame = 0; frame < 5; ++frame) {
            for (size_t f = 0; f < c.to.size(); ++f) in().touchMove(int(f), frame == 0 ? c.to[f] : in().touch(int(f)).position);
            eng.step(kFrame);
        }
        for (size_t f = 0; f < c.down.size(); ++f) in().touchUp(int(f), in().touch(int(f)).position);
        for (int frame = 0; frame < 120; ++frame) eng.step(kFrame);  // any glide runs out

        const float size = vcam().orthographicSize;
        EXPECT_TRUE(std::isfinite(size));
        EXPECT_GE(size, 2 - 1e-4f);
        EXPECT_LE(size, 6 + 1e-4f);
        EXPECT_TRUE(vcam().transform().position().isFinite());
        engine::Camera& main = *engine::Camera::main(eng);
        const engine::Vec3 at = main.transform().position();
        ASSERT_TRUE(at.isFinite());
        // The picture spans x -9..11 and y -5..5 (the fixture's square, doubled in width and moved by 1).
        const engine::Vec2 half = main.viewHalfExtents();
        EXPECT_GE(at.x - half.x, -9 - 1e-3f);
        EXPECT_LE(at.x + half.x, 11 + 1e-3f);
        EXPECT_GE(at.y - half.y, -5 - 1e-3f);
        EXPECT_LE(at.y + half.y, 5 + 1e-3f);
        // The next drag still moves the view, and a screen point still maps onto the world and back.
        EXPECT_LT(dragOnce(10), 0);
        lift();
        const engine::Vec3 item{3, 1, 0};
        const engine::Vec3 back = main.screenToWorldPoint(main.worldToScreenPoint(item));
        EXPECT_NEAR(back.x, item.x, 1e-3);
        EXPECT_NEAR(back.y, item.y, 1e-3);
    }
}

// The farthest zoom keeps the view inside the picture on every screen shape, so no band shows beside it.
TEST_F(CameraControllerTest, PinchingOutStopsWhereTheViewFillsThePictureOnEveryShape) {
    struct Case {
        int width, height;
        float most;  // of the limits 1..8: the picture is 20 x 10, so its height or its width stops the zoom
    };
    const std::vector<Case> cases = {{800, 600, 5}, {1280, 720, 5}, {2560, 1080, 10.0f * 1080 / 2560}, {720, 1280, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        enter(3, 1, 8);
        in().setScreen({c.width, c.height, 320});
        eng.step(kFrame);
        // Two fingers on every shape's screen close in on its middle: far more than the zoom can take.
        const engine::Vec2 a{20, 20}, b{700, 580}, middle = (a + b) * 0.5f;
        in().touchDown(0, a);
        in().touchDown(1, b);
        eng.step(kFrame);
        for (int frame = 1; frame <= 60; ++frame) {
            const float t = 0.95f * float(frame) / 60;
            in().touchMove(0, a + (middle - a) * t);
            in().touchMove(1, b + (middle - b) * t);
            eng.step(kFrame);
        }
        in().touchUp(0, in().touch(0).position);
        in().touchUp(1, in().touch(1).position);
        eng.step(kFrame);
        EXPECT_NEAR(vcam().orthographicSize, c.most, 1e-3);
        engine::Camera& main = *engine::Camera::main(eng);
        const engine::Vec2 half = main.viewHalfExtents();
        EXPECT_LE(2 * half.x, 20 + 1e-3f);
        EXPECT_LE(2 * half.y, 10 + 1e-3f);
    }
}

// A window turned wider than the picture allows zooms the view in until it fits, the boss stage's fixed view
// too; a zoom the player chose on a shape where it fits stays.
TEST_F(CameraControllerTest, AScreenWiderThanThePictureAllowsZoomsTheViewInUntilItFits) {
    struct Case {
        int stage;
        float minZoom, maxZoom;  // a fixed zoom gives way too
    };
    for (const Case& c : {Case{3, 1, 8}, Case{8, 1, 8}, Case{3, 4.5f, 4.5f}}) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " zoom " + std::to_string(c.minZoom));
        in().setScreen({1280, 720, 0});
        enter(c.stage, c.minZoom, c.maxZoom);
        vcam().orthographicSize = 4.5f;
        eng.step(kFrame);
        EXPECT_FLOAT_EQ(vcam().orthographicSize, 4.5f);  // 16:9: the 20 x 10 picture holds a view 9 high
        in().setScreen({2560, 1080, 0});
        eng.step(kFrame);
        eng.step(kFrame);
        EXPECT_NEAR(vcam().orthographicSize, 10.0f * 1080 / 2560, 1e-4);
        const engine::Vec2 half = engine::Camera::main(eng)->viewHalfExtents();
        EXPECT_LE(2 * half.x, 20 + 1e-3f);
    }
}

}  // namespace
