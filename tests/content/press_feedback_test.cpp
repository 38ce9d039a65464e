// Every button of every panel, pressed as a finger does (down on the button, slid off and lifted, so nothing
// is clicked), is as large after the press as before it: the press feedback gives a button back its own
// scale, which the stage choice's stage buttons have at one half.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

#include "content/content_flow_support.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "game/state/DataSaveManager.h"
#include "game/ui/BasePanel.h"
#include "game/ui/UIManager.h"

namespace {

constexpr int kTitle = 0, kStage0 = 1, kDogStage = 11;

struct PressTally {
    int pressed = 0;  // buttons the finger reached
    int shrank = 0;   // of them, the ones whose press feedback showed
};

class PressFeedbackTest : public ContentFlowTest {
protected:
    std::optional<engine::UiRect> rectOf(const engine::GameObject& o) {
        const auto* rect = o.getComponent<engine::RectTransform>();
        return rect ? rect->screenRect(screenSize()) : std::nullopt;
    }
    static bool within(const engine::GameObject* hit, const engine::GameObject& button) {
        for (const engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
            if (&t->gameObject() == &button) return true;
        return false;
    }
    void frame() { runner.frame(); }

    // Presses each shown button of the panel that the finger can reach and compares its rectangle.
    PressTally pressEveryButton(engine::GameObject& panel) {
        PressTally tally;
        std::vector<engine::Button*> buttons;
        panel.getComponentsInChildren(buttons, false);
        engine::Input& input = eng.service<engine::Input>();
        const engine::Vec2 away{2, 2};
        for (engine::Button* button : buttons) {
            engine::GameObject& o = button->gameObject();
            const std::optional<engine::UiRect> before = rectOf(o);
            if (!before || !o.activeInHierarchy()) continue;
            const engine::Vec2 at = before->center();
            if (!within(eng.service<engine::EventSystem>().elementAt(at), o)) continue;  // covered
            ++tally.pressed;
            input.touchDown(0, at);
            frame();
            const engine::UiRect held = rectOf(o).value_or(*before);
            tally.shrank += held.size().x < before->size().x;
            input.touchMove(0, away);
            frame();
            input.touchUp(0, away);
            frame();
            const engine::UiRect after = rectOf(o).value_or(engine::UiRect{});
            EXPECT_NEAR(after.size().x, before->size().x, 0.01f) << o.path();
            EXPECT_NEAR(after.size().y, before->size().y, 0.01f) << o.path();
        }
        return tally;
    }

    // Every panel of the scene's registry in turn, alone on screen; `onEach` sees what was pressed.
    void pressEveryPanel(const std::function<void(const std::string&, const PressTally&)>& onEach) {
        UIManager& ui = *UIManager::Instance;
        const auto names = ui.dictPathUI;
        for (const auto& [name, path] : names) {
            SCOPED_TRACE(name);
            const bool wasOpen = ui.dictIsOpenPanel.count(name) > 0;
            for (const auto& [other, panel] : std::map(ui.dictIsOpenPanel))
                if (other != name) ui.ClosePanel(other);
            if (!wasOpen && !ui.OpenPanel(name)) continue;
            wait(1.0);  // its opening tween ends
            auto open = ui.dictIsOpenPanel.find(name);
            if (open == ui.dictIsOpenPanel.end() || !open->second) continue;
            onEach(name, pressEveryButton(open->second->gameObject()));
            ui.ClosePanel(name);
            wait(0.5);
        }
    }
};

TEST_F(PressFeedbackTest, EveryButtonOfEveryPanelKeepsItsSizeAfterAPress) {
    for (int build : {kTitle, kStage0, kDogStage}) {
        SCOPED_TRACE(build);
        eng.loadSceneNow(build);
        play("frames 10\n");
        int pressed = 0;
        pressEveryPanel([&](const std::string&, const PressTally& t) { pressed += t.pressed; });
        EXPECT_GT(pressed, 0) << "no button of any panel was reached";
    }
}

// The play buttons of unlocked stages, and the watch-ad buttons of stages whose ad is not watched yet: all
// 26 stage buttons, each at its own half scale.
TEST_F(PressFeedbackTest, TheStageChoicesStageButtonsKeepTheirHalfScale) {
    const std::function<void(DataSaveManager&)> unlocks[] = {
        [](DataSaveManager& m) { m.UnlcokAllStageAndNoAds(); },
        [](DataSaveManager& m) { m.UnlcokAllStage(); },
    };
    int stageButtons = 0;
    for (const auto& unlock : unlocks) {
        eng.loadSceneNow(kTitle);
        play("frames 10\n");
        unlock(*DataSaveManager::instance);
        pressEveryPanel([&](const std::string& name, const PressTally& t) {
            if (name != UIManager::UIChooseStageMenu) return;
            EXPECT_GE(t.pressed, 13);
            EXPECT_GE(t.shrank, 13) << "the press feedback did not show on the stage buttons";
            stageButtons += t.pressed;
        });
    }
    EXPECT_GE(stageButtons, 26);
}

}  // namespace
