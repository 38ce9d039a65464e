#pragma once
// Plays the real asset folder through the script driver, as a player would: clicks on interface elements,
// taps on items after dragging the view until they are on screen clear of the HUD, over a fresh data folder
// per test.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "app/data_folder.h"
#include "app/runner.h"
#include "app/screen_space.h"
#include "app/script_driver.h"
#include "engine/backends/headless/headless_backend.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/storage/data_folder.h"
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/physics/physics_2d.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/play/CameraController.h"
#include "game/play/GameManager.h"
#include "game/play/OnlyCountDown.h"
#include "game/ui/CountDownForTargetTip.h"
#include "game/ui/StageTitle.h"
#include "support/temp_dir.h"

class ContentFlowTest : public ::testing::Test {
protected:
    ContentFlowTest() {
        engine::Assets::setRoot(LOOKOUT_ASSET_DIR);
        dir_ = testing_support::makeTempDir("lookout-content");
        std::string error;
        data_ = app::DataFolder::open(dir_.string(), error);
    }
    ~ContentFlowTest() override {
        engine::setDataFolder({});
        std::filesystem::remove_all(dir_);
    }

    // Runs script lines; a line the driver refuses fails the test with its message.
    void play(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, err;
        app::ScriptDriver driver(runner, *data_, out, err);
        ASSERT_EQ(driver.run(in), app::ScriptDriver::kDone) << err.str();
        lastOut = out.str();
    }
    void click(const std::string& path) { play("click " + path + "\n"); }
    void wait(double seconds) { play("wait " + std::to_string(seconds) + "\n"); }

    // Drags the view until the item is on screen and clear of the HUD, then taps it.
    void tapItem(const std::string& path) {
        panTo(path);
        if (::testing::Test::HasFatalFailure()) return;
        play("tap-object " + path + "\n");
    }
    // Drags the view until the item is on screen and clear of the HUD, as the script command does.
    void panTo(const std::string& path) { play("pan-to " + path + "\n"); }

    engine::Vec2 screenSize() { return app::ScreenSpace(eng).size(); }
    engine::Vec2 screenOf(const engine::GameObject& o) { return app::ScreenSpace(eng).screenOf(o).value_or(engine::Vec2{-1, -1}); }
    std::vector<engine::UiRect> hudRects() { return app::ScreenSpace(eng).hudRects(); }
    bool visibleAndClear(engine::Vec2 at) { return app::ScreenSpace(eng).visibleAndClear(at); }
    // Taps the dialogue box until its block has ended.
    void readDialogue() {
        for (int i = 0; i < 10 && shown("ChatCanvas/Chat/Box"); ++i) click("ChatCanvas/Chat/Box");
        ASSERT_FALSE(shown("ChatCanvas/Chat/Box")) << "the dialogue did not end";
    }
    // From the stage-choice panel into stage s, through the loading bar, past the opening dialogue.
    void enterStage(int s) {
        char path[80];
        std::snprintf(path, sizeof path, "Canvas/Panels/ChooseStageMenu/Stages/Stage%02d/Play", s);
        click(path);
        wait(1.0);
        ASSERT_NE(eng.find("Managers"), nullptr);
    }

    bool shown(const std::string& path) const {
        const engine::GameObject* o = eng.find(path);
        return o && o->activeInHierarchy();
    }
    engine::GameObject& obj(const std::string& path) const {
        engine::GameObject* o = eng.find(path);
        if (!o) throw std::runtime_error("no object at " + path);
        return *o;
    }

    std::filesystem::path dir_;
    std::optional<app::DataFolder> data_;
    engine::Engine eng;
    engine::HeadlessBackend backend;
    app::Runner runner{backend, eng};
    std::string lastOut;
};
