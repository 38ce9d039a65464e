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

    // Drags the view until the item is on screen and clear of the HUD, then taps it.
    void tapItem(const std::string& path) {
        panTo(path);
        if (::testing::Test::HasFatalFailure()) return;
        play("tap-object " + path + "\n");
    }
    void panTo(const std::string& path) {
        engine::GameObject* item = eng.find(path);
        ASSERT_NE(item, nullptr) << path;
        ASSERT_TRUE(CameraController::Instance) << "no touch camera in the scene";
        const engine::Vec2 centre = screenSize() * 0.5f;
        engine::Vec2 last{-1e9f, -1e9f};
        for (int attempt = 0; attempt < 12; ++attempt) {
            const engine::Vec2 at = screenOf(*item);
            if (visibleAndClear(at) && (at - centre).length() < 250) return;
            if ((at - last).length() < 2) break;  // the view is at its edge
            last = at;
            // The world follows the finger: a drag from the item's side of the centre towards the other.
            engine::Vec2 move = centre - at;
            move = {std::clamp(move.x, -400.0f, 400.0f), std::clamp(move.y, -250.0f, 250.0f)};
            const engine::Vec2 from = emptySpotNear(centre - move * 0.5f);
            play(fmt::format("drag {} {} {} {}\nwait 1\n", from.x, from.y, from.x + move.x, from.y + move.y));
        }
        const engine::Vec2 at = screenOf(*item);
        ASSERT_TRUE(visibleAndClear(at)) << path << " stays off screen or under the HUD at " << at.x << " " << at.y;
    }

    engine::Vec2 screenSize() {
        const engine::ScreenInfo& s = eng.service<engine::Input>().screen();
        return {float(s.width), float(s.height)};
    }
    engine::Vec2 screenOf(const engine::GameObject& o) {
        const engine::Vec3 s = engine::Camera::main(eng)->worldToScreenPoint(o.transform().position());
        return {s.x, s.y};
    }
    // The HUD that stays on screen (the timed pop-ups come and go), in screen pixels.
    std::vector<engine::UiRect> hudRects() {
        std::vector<engine::UiRect> rects;
        const engine::GameObject* hud = eng.find("Canvas/HUD");
        if (!hud) return rects;
        for (const auto& child : hud->children()) {
            if (!child->activeInHierarchy() || child->getComponent<OnlyCountDown>() ||
                child->getComponent<CountDownForTargetTip>() || !child->getComponent<engine::Image>())
                continue;
            if (auto r = child->getComponent<engine::RectTransform>()->screenRect(screenSize())) rects.push_back(*r);
        }
        return rects;
    }
    // An item is tappable when the finger's point lies on screen (a margin in) and on no HUD element.
    bool visibleAndClear(engine::Vec2 at) {
        constexpr float kMargin = 30;
        const engine::Vec2 size = screenSize();
        if (at.x < kMargin || at.y < kMargin || at.x > size.x - kMargin || at.y > size.y - kMargin) return false;
        for (const engine::UiRect& r : hudRects())
            if (engine::UiRect{r.min - engine::Vec2{kMargin, kMargin}, r.max + engine::Vec2{kMargin, kMargin}}.contains(at))
                return false;
        return true;
    }
    // A drag must begin where no item lies (a finger landing on one takes it) and on no HUD element.
    engine::Vec2 emptySpotNear(engine::Vec2 wanted) {
        engine::Camera* camera = engine::Camera::main(eng);
        const std::array<engine::Vec2, 9> offsets = {{{0, 0}, {120, 0}, {-120, 0}, {0, 100}, {0, -100}, {120, 100},
                                                       {-120, -100}, {240, 0}, {-240, 0}}};
        for (engine::Vec2 d : offsets) {
            const engine::Vec2 p = wanted + d;
            if (!visibleAndClear(p)) continue;
            const engine::Vec3 w = camera->screenToWorldPoint({p.x, p.y, 0});
            std::array<engine::CastHit, 4> hits;
            const int mask = GameManager::Instance ? GameManager::Instance->itemLayerMask : -1;
            if (engine::physics2D(eng).circleCast(w.xy(), 0.6f, static_cast<uint32_t>(mask), hits) == 0) return p;
        }
        ADD_FAILURE() << "no empty spot to start a drag near " << wanted.x << " " << wanted.y;
        return wanted;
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
