#include <gtest/gtest.h>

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

}  // namespace
