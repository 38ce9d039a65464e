#pragma once
// Plays the real asset folder through the script driver, as a player would: clicks on interface elements,
// taps on items after gliding the view to them, over a fresh data folder per test.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "app/data_folder.h"
#include "app/runner.h"
#include "app/script_driver.h"
#include "engine/backends/headless/headless_backend.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/storage/data_folder.h"
#include "game/play/CameraController.h"

class ContentFlowTest : public ::testing::Test {
protected:
    ContentFlowTest() {
        engine::Assets::setRoot(LOOKOUT_ASSET_DIR);
        dir_ = std::filesystem::temp_directory_path() /
               ("lookout-content-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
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

    // Glides the view to the item the way the hint does, then taps it.
    void tapItem(const std::string& path) {
        engine::GameObject* item = eng.find(path);
        ASSERT_NE(item, nullptr) << path;
        ASSERT_TRUE(CameraController::Instance) << "no touch camera in the scene";
        const engine::Vec3 at = item->transform().position();
        CameraController::Instance->MoveCameraToTarget(at.x, at.y, at.z);
        wait(1.0);
        play("tap-object " + path + "\n");
    }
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
