/*
 * Tests the stage choice panel and the two pause panels. For the stage choice, a save sets each
 * stage's unlock and ad flags, and look() turns the stage's pair of buttons into one of three
 * states to compare. For the pause panels, the tests follow the registry of open panels, the
 * sounds and the engine's time scale, since one of them stops time and the other does not.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/ChooseStage.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/PauseStage10.h"
#include "ui/ui_game_fixture.h"

namespace {

// Usable is a play button that can be pressed, Locked is one that cannot, and AdOnly means that
// the ad button stands in place of the play button.
enum class Look { Usable, Locked, AdOnly };

class StageChoiceTest : public UiGameTest {
protected:
    ChooseStage& open() {
        auto* panel = dynamic_cast<ChooseStage*>(ui().OpenPanel("ChooseStageMenu"));
        EXPECT_NE(panel, nullptr);
        frames(1);
        return *panel;
    }
    // Also checks that exactly one of the two buttons is active, so a stage showing both or
    // neither fails in whichever test calls this. The ad button decides first, because
    // interactable says nothing while the play button is hidden.
    static Look look(const ChooseStage& c, int s) {
        const engine::Button& play = *c.stageBn[static_cast<std::size_t>(s)];
        const engine::Button& ads = *c.adsBn[static_cast<std::size_t>(s)];
        if (ads.gameObject().activeSelf()) {
            EXPECT_FALSE(play.gameObject().activeSelf()) << "stage " << s;
            return Look::AdOnly;
        }
        EXPECT_TRUE(play.gameObject().activeSelf()) << "stage " << s;
        return play.interactable ? Look::Usable : Look::Locked;
    }
};

TEST_F(StageChoiceTest, AFreshSaveShowsThreeUsableStagesTenLockedAndNoAdButton) {
    enter();
    ChooseStage& c = open();
    for (int s = 0; s < 13; ++s) {
        // Stages 0, 1 and 12 are open without any play; the other ten of the 13 are locked.
        const bool open = s == 0 || s == 1 || s == 12;
        EXPECT_EQ(look(c, s), open ? Look::Usable : Look::Locked) << "stage " << s;
    }
    EXPECT_EQ(c.scoreDogStage->text(), "0");
    EXPECT_EQ(c.numDogStage->text(), "0");
}

// While the stage choice is open its loading screen is named as about to show, so its pictures are made
// before a play button is tapped; the frame that takes the tap shows it.
TEST_F(StageChoiceTest, ThePlayButtonsLoadingScreenIsReadiedWhileTheChoiceIsOpenAndShownByTheTapsFrame) {
    enter();
    ChooseStage& c = open();
    // Both links are checked before the next line follows them.
    ASSERT_TRUE(c.changeScene && c.changeScene->loading);
    engine::GameObject& loading = *c.changeScene->loading;
    // Being named as about to show must not make it active; the list and the active state are
    // separate.
    EXPECT_FALSE(loading.activeInHierarchy());
    const std::vector<const engine::GameObject*> soon = eng.activeScene().shownSoon();
    EXPECT_NE(std::find(soon.begin(), soon.end(), &loading), soon.end());
    // The binding runs inside invoke and no frame is stepped afterwards, so the screen has to be
    // active at once.
    c.stageBn[0]->onClick.invoke();
    EXPECT_TRUE(loading.activeInHierarchy()) << "before the frame's draw";
}

TEST_F(StageChoiceTest, TheButtonsFollowTheRecordsUnlockAndAdFlags) {
    struct Case {
        int stage;
        bool unlock, ads;
        Look look;
    };
    // The four cases cover each combination of the two flags. Unlocking alone leaves the ad
    // button, the ad flag without the unlock changes nothing, and only both together make the
    // stage usable.
    const std::vector<Case> cases = {{2, true, false, Look::AdOnly},
                                     {4, false, true, Look::Locked},
                                     {5, true, true, Look::Usable},
                                     {6, false, false, Look::Locked}};
    saveWith([&](DataList& d) {
        for (const Case& c : cases) {
            d.dataList[static_cast<std::size_t>(c.stage)].isUnlock = c.unlock;
            d.dataList[static_cast<std::size_t>(c.stage)].isPlayedAds = c.ads;
        }
        d.dogStageScore = 1234;
        d.getDogNum = 17;
    });
    enter();
    ChooseStage& panel = open();
    for (const Case& c : cases) EXPECT_EQ(look(panel, c.stage), c.look) << "stage " << c.stage;
    EXPECT_EQ(panel.scoreDogStage->text(), "1234");
    EXPECT_EQ(panel.numDogStage->text(), "17");
}

// Stage 7 of the fixture has no scene yet: however open its record, it looks locked, caption hidden over the
// lock, and cannot be pressed; a usable stage keeps its caption.
TEST_F(StageChoiceTest, AStageWithoutItsSceneShowsLockedWhateverItsRecord) {
    saveWith([](DataList& d) {
        // Stage 5 is usable with these same flags in the test above, so the lock here can only
        // come from the missing scene.
        d.dataList[7].isUnlock = true;
        d.dataList[7].isPlayedAds = true;
    });
    enter();
    ChooseStage& c = open();
    EXPECT_EQ(look(c, 7), Look::Locked);
    EXPECT_EQ(look(c, 0), Look::Usable);
    auto caption = [&](int s) { return c.stageBn[static_cast<std::size_t>(s)]->gameObject().getComponentInChildren<engine::Text>(true); };
    ASSERT_TRUE(caption(7) && caption(0));
    // The caption's text component is disabled, which is checked apart from the button's own
    // state.
    EXPECT_FALSE(caption(7)->enabled());
    EXPECT_TRUE(caption(0)->enabled());
}

TEST_F(StageChoiceTest, EachPlayButtonLoadsTheSceneAfterItsStageThroughThePanelsLoader) {
    enter();
    ChooseStage& c = open();
    ASSERT_EQ(c.stageBn.size(), 13u);
    ASSERT_NE(c.changeScene.get(), nullptr);
    for (int s = 0; s < 13; ++s) {
        const auto& bindings = c.stageBn[static_cast<std::size_t>(s)]->onClick.bindings;
        // A second binding would run a further action on the same tap, so the count is checked
        // before the one binding is read.
        ASSERT_EQ(bindings.size(), 1u);
        // The cast gives both pointers the same base type, so the comparison is between component
        // addresses.
        EXPECT_EQ(bindings[0].target.get(), static_cast<engine::Component*>(c.changeScene.get()));
        EXPECT_EQ(bindings[0].method, "LoadScene");
        // Scene numbers run one ahead of stages: stage 0 loads scene 1 and stage 12 loads scene
        // 13. std::get throws if the argument is not stored as an int.
        EXPECT_EQ(std::get<int>(bindings[0].arg), s + 1);
    }
    c.Resume();
    EXPECT_FALSE(ui().dictIsOpenPanel.contains("ChooseStageMenu"));
}

class PausePanelTest : public UiGameTest {};

TEST_F(PausePanelTest, EscapeClosesThePausePanelSilentlyAndLeavesSettingsOpen) {
    enter();
    auto* pause = dynamic_cast<PauseMenu*>(ui().OpenPanel("PauseMenu"));
    ASSERT_NE(pause, nullptr);
    frames(1);
    pause->OpenSetting();
    EXPECT_EQ(clickSounds(), 1);
    // The counts are taken after the settings were opened, so any sound made by the Escape key
    // would show as a difference.
    const int clicks = clickSounds(), opens = openSounds();
    eng.service<engine::Input>().pressKey("Escape");
    // The key press is handled while frames run, so the panel is still open until then.
    frames(2);
    EXPECT_FALSE(ui().dictIsOpenPanel.contains("PauseMenu"));
    EXPECT_TRUE(ui().dictIsOpenPanel.contains("Setting"));
    EXPECT_EQ(clickSounds(), clicks);
    EXPECT_EQ(openSounds(), opens);
    EXPECT_FLOAT_EQ(eng.time().timeScale, 1);  // this pause panel leaves time running
}

TEST_F(PausePanelTest, TheStage10PauseHoldsTimeUntilItsOwnCloseOrMenuOperation) {
    enter();
    auto* pause = dynamic_cast<PauseStage10*>(ui().OpenPanel("PauseStage10"));
    ASSERT_NE(pause, nullptr);
    // Time stops during OpenPanel itself, before any frame.
    EXPECT_FLOAT_EQ(eng.time().timeScale, 0);
    frames(3);
    // Frames still run while the game is paused, but each has a delta time of 0.
    EXPECT_FLOAT_EQ(eng.time().deltaTime, 0);
    pause->HideThis();
    EXPECT_FLOAT_EQ(eng.time().timeScale, 1);
    EXPECT_FALSE(ui().dictIsOpenPanel.contains("PauseStage10"));

    // Closed any other way, time stays stopped; the menu operation starts it again.
    ASSERT_NE(ui().OpenPanel("PauseStage10"), nullptr);
    // Closing through the registry removes the panel without touching the time scale.
    EXPECT_TRUE(ui().ClosePanel("PauseStage10"));
    frames(1);
    EXPECT_FLOAT_EQ(eng.time().timeScale, 0);
    // This panel opens with time already stopped. BackMenu must set the scale to 1 and not put
    // back the value found on opening, which was 0.
    auto* again = dynamic_cast<PauseStage10*>(ui().OpenPanel("PauseStage10"));
    ASSERT_NE(again, nullptr);
    again->BackMenu();
    EXPECT_FLOAT_EQ(eng.time().timeScale, 1);
}

}  // namespace
