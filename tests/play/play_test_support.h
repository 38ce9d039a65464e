/*
 * Runs an engine in fixed steps of 1/60 s, so time in a test is a count of frames. enter() comes
 * before obj(), live() and the taps, which need a loaded scene and its singletons. A tap turns an
 * object's path into its world position, then a screen point, and gives the finger one frame down
 * and one frame up.
 */
#pragma once
// A stage scene (stage 3) under tests/fixtures/play, driven by injected touches, with a fresh data folder.
#include <string>

#include "engine/camera/camera.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "game/play/GameManager.h"
#include "game/state/DataManager.h"
#include "state/save_test_support.h"

class PlayTest : public SaveFolderTest {
public:
    void SetUp() override {
        SaveFolderTest::SetUp();
        engine::Assets::setRoot(std::string(LOOKOUT_TEST_FIXTURES) + "/play");
    }
    void TearDown() override {
        // The asset root is shared by the whole process, so later tests need the shipped folder
        // back.
        engine::Assets::setRoot(LOOKOUT_ASSET_DIR);
        SaveFolderTest::TearDown();
    }
    // A first entry: no save file, no finger down.
    void enter(int build = 0) {
        // Walks a copy, since touchUp() may change the list. The step after it lets the old scene
        // see the lifts before the save is removed, so a save they cause goes too.
        for (const engine::Touch& t : std::vector<engine::Touch>(input().touches())) input().touchUp(t.fingerId, t.position);
        eng.step(kFrame);
        std::filesystem::remove(savePath());
        eng.loadSceneNow(build);
        eng.step(kFrame);
    }
    void frames(int n, double dt = kFrame) {
        for (int i = 0; i < n; ++i) eng.step(dt);
    }
    engine::Input& input() { return eng.service<engine::Input>(); }
    engine::GameObject& obj(const std::string& path) {
        engine::GameObject* o = eng.find(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    engine::Vec2 screenOf(engine::Vec2 world) {
        const engine::Vec3 s = GameManager::Instance->mainCamera->worldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    // One finger lands on the world point for a frame, then lifts.
    void tapWorld(engine::Vec2 world) {
        input().touchDown(0, screenOf(world));
        eng.step(kFrame);
        input().touchUp(0, screenOf(world));
        eng.step(kFrame);
    }
    void tap(const std::string& path) { tapWorld(obj(path).transform().position().xy()); }
    DataManager& live() { return *DataManager::instance; }

    static constexpr double kFrame = 1.0 / 60;
    engine::Engine eng;
};
