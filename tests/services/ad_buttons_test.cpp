// The hint and watch-ad buttons on the real scenes, through the desktop host stand-in, as a player uses them.
#include <gtest/gtest.h>

#include "content/content_flow_support.h"
#include "engine/base/json_text.h"
#include "engine/core/loader.h"
#include "engine/physics/log_capture.h"
#include "engine/text/localization.h"
#include "engine/ui/event_system.h"
#include "engine/platform/desktop_services.h"
#include "engine/ui/text.h"
#include "game/play/GameManager.h"
#include "game/state/DataManager.h"
#include "game/state/DataSaveManager.h"
#include "game/state/SceneData.h"

namespace {

const std::string kChoice = "Canvas/Panels/ChooseStageMenu/";
// The panel's entry for the record at index 2 of dataList.
const std::string kStage2 = kChoice + "Stages/Stage02/";

class AdButtons : public ContentFlowTest {
protected:
    AdButtons() { engine::installDesktopStandIns(eng); }

    // Stage 2 unlocked but not ad-watched, as clearing stage 1 leaves it.
    void openStageChoiceWithStage2Unlocked() {
        eng.loadSceneNow(0);
        play("frames 2\n");
        // Set on the live record before the panel is opened, because the panel is expected to show
        // the ad button for a stage that is unlocked but not ad-watched.
        DataSaveManager::instance->stageData.dataList[2].isUnlock = true;
        click("Canvas/StartButton");
        // The ASSERT macros return without a value, so this helper has to stay void. A failed one
        // ends the helper, not the test that called it.
        ASSERT_TRUE(shown(kStage2 + "Ads"));
        ASSERT_FALSE(shown(kStage2 + "Play"));
    }
    std::string text(const std::string& path) const { return obj(path).getComponent<engine::Text>()->text(); }
    // Reads the file again on each call, so it proves what was written to disk and not just what
    // the live record holds.
    bool savedAdWatched(int stage) const {
        return save().at("dataList").at(stage).at("isPlayedAds").get<bool>();
    }
    // Despite its name, this is the file the game saves to in the test's directory.
    engine::Json save() const { return engine::readJsonFile((dir_ / "ThereIsNoSaveFileHere.json").string()); }
};

}  // namespace

TEST_F(AdButtons, AWatchedAdMarksTheStageSwapsTheButtonAndSaves) {
    openStageChoiceWithStage2Unlocked();
    click(kStage2 + "Ads");
    EXPECT_EQ(text(kChoice + "AdTips"), "广告加载中...");
    wait(1.5);  // loaded: the stand-in shows the ad
    EXPECT_TRUE(engine::desktopHost(eng)->adShowing());
    EXPECT_FALSE(shown(kChoice + "AdTips")) << "the loaded ad hides the message box";
    // 1.5 + 5.5 makes the 7 s that other tests here wait in one go for an ad to load and run to
    // its reward.
    wait(5.5);  // watched to its end: the reward
    EXPECT_FALSE(shown(kStage2 + "Ads"));
    EXPECT_TRUE(shown(kStage2 + "Play"));
    EXPECT_EQ(text(kChoice + "AdTips"), "关卡已解锁");
    EXPECT_TRUE(savedAdWatched(2));
    // The ad stays up after its reward, so it is closed before the panel under it is clicked
    // again.
    play("host close-ad\n");

    // Reopened, the panel shows the play button from the saved record.
    click(kChoice + "Back");
    click("Canvas/StartButton");
    EXPECT_TRUE(shown(kStage2 + "Play"));
    EXPECT_FALSE(shown(kStage2 + "Ads"));
}

// The reward has to reach the stage's record even though the panel that asked for it is closed;
// the panel then picks the change up when it is opened again.
TEST_F(AdButtons, AnAdWatchedAfterThePanelWasClosedStillUnlocksTheStage) {
    openStageChoiceWithStage2Unlocked();
    click(kStage2 + "Ads");
    click(kChoice + "Back");
    ASSERT_FALSE(shown("Canvas/Panels/ChooseStageMenu"));
    wait(7.0);
    EXPECT_TRUE(savedAdWatched(2));
    click("AdStandIn/Close");
    click("Canvas/StartButton");
    EXPECT_TRUE(shown(kStage2 + "Play"));
}

// A second press while the first ad loads is refused with a message in the captions' language; the first ad
// still unlocks its stage.
TEST_F(AdButtons, ASecondPressWhileTheAdLoadsSaysAnotherAdIsOnItsWay) {
    openStageChoiceWithStage2Unlocked();
    eng.service<engine::Localization>().selectLocale(1);
    // Both clicks fall within the load. The second replaces the loading text with the refusal but
    // must not disturb the first request.
    click(kStage2 + "Ads");
    click(kStage2 + "Ads");
    EXPECT_EQ(text(kChoice + "AdTips"), "Another ad is on its way, please wait");
    wait(7.0);
    EXPECT_TRUE(savedAdWatched(2));
    EXPECT_TRUE(shown(kStage2 + "Play"));
    play("host close-ad\n");
}

TEST_F(AdButtons, ANoFillAdShowsItsErrorTextAndChangesNothing) {
    openStageChoiceWithStage2Unlocked();
    // The answer is set before the press, so that the load started by it gets this one.
    play("host answer no-fill\n");
    click(kStage2 + "Ads");
    wait(1.5);
    EXPECT_EQ(text(kChoice + "AdTips"), "广告未能加载");
    EXPECT_FALSE(engine::desktopHost(eng)->adShowing());
    EXPECT_TRUE(shown(kStage2 + "Ads"));
    EXPECT_FALSE(DataSaveManager::instance->stageData.dataList[2].isPlayedAds);
}

TEST_F(AdButtons, AnAdThatNeverLoadsEndsByTheTimeOutWithTheErrorText) {
    openStageChoiceWithStage2Unlocked();
    play("host answer silent\n");
    // The wait to 8 s ends before the limit of 8.888 s and the one to 9 s after it, so the loading
    // text must still stand at the first check and be replaced by the second.
    click(kStage2 + "Ads");
    wait(8.0);
    EXPECT_EQ(text(kChoice + "AdTips"), "广告加载中...");
    wait(1.0);
    EXPECT_EQ(text(kChoice + "AdTips"), "广告未能加载");
    EXPECT_TRUE(shown(kStage2 + "Ads"));
}

// A language ID from the save, the answer the host is told to give, and the text expected in the
// message box.
struct UnlockTextCase {
    int language;
    std::string answer;
    std::string text;
};

class UnlockTexts : public AdButtons, public ::testing::WithParamInterface<UnlockTextCase> {};

TEST_P(UnlockTexts, TheMessageIsInTheSavedLanguage) {
    eng.loadSceneNow(0);
    play("frames 2\n");
    // Saved before the next call loads the scene again, so the language has to come back from the
    // save and not from a locale picked by hand.
    DataSaveManager::instance->stageData.languageID = GetParam().language;
    DataSaveManager::instance->SaveData();
    openStageChoiceWithStage2Unlocked();
    play("host answer " + GetParam().answer + "\n");
    click(kStage2 + "Ads");
    wait(7.0);
    EXPECT_EQ(text(kChoice + "AdTips"), GetParam().text);
}

// Language 9 expects its own wording for a failed load, while its unlock text is the one the first
// test sees without a chosen language.
INSTANTIATE_TEST_SUITE_P(Languages, UnlockTexts,
                         ::testing::Values(UnlockTextCase{1, "fill", "Stage unlocked"},
                                           UnlockTextCase{2, "fill", "ステージ解除"},
                                           UnlockTextCase{3, "no-fill", "廣告未能加載"},
                                           UnlockTextCase{1, "no-fill", "Ad failed to load"},
                                           UnlockTextCase{9, "no-fill", "广告未能读取"},
                                           UnlockTextCase{9, "fill", "关卡已解锁"}));

namespace {

class HintButton : public AdButtons {
protected:
    void enterStage0() {
        eng.loadSceneNow(0);
        play("frames 2\n");
        click("Canvas/StartButton");
        enterStage(0);
        readDialogue();
    }
    // A target or part whose centre is on the screen and under no interface element.
    std::string itemInView() {
        // A copy, so adding the parts does not change the registry of the scene.
        std::vector<engine::Ref<engine::GameObject>> items = SceneData::instance->targetItem;
        for (const auto& part : SceneData::instance->onlyPartItem) items.push_back(part);
        for (const auto& item : items) {
            const engine::Vec3 s = GameManager::Instance->mainCamera->worldToScreenPoint(item->transform().position());
            // Bounds for a 1280 by 720 screen, edges excluded. An item under an interface element
            // is passed over too, since a tap there would land on the element.
            const bool onScreen = s.x > 0 && s.y > 0 && s.x < 1280 && s.y < 720;
            if (onScreen && !eng.service<engine::EventSystem>().elementAt(s.xy())) return item->path();
        }
        // An empty path means that nothing can be tapped; the caller must check for it before
        // building a tap command from it.
        return {};
    }
    // The hint moves it under the chosen item's parent.
    engine::GameObject& highlight() { return *GameManager::Instance->showItemEffect; }
};

}  // namespace

TEST_F(HintButton, AWatchedAdHighlightsAMissingPartAndEachAdGivesOneHint) {
    enterStage0();
    click("Canvas/HUD/Hint/Button");
    ASSERT_TRUE(shown("Canvas/HUD/Hint/Prompt"));
    click("Canvas/HUD/Hint/Prompt/Confirm");
    EXPECT_FALSE(shown("Canvas/HUD/Hint/Prompt"));
    EXPECT_EQ(text("Canvas/HUD/TipInfo/Text"), "广告加载中...");
    EXPECT_FALSE(highlight().activeSelf());
    // Chosen while the stage is still uncovered: once the ad is up, it would count as the element
    // above the items.
    const std::string item = itemInView();
    wait(3.0);
    // The ad covers the stage: a tap on an item in view does not reach it.
    ASSERT_TRUE(shown("AdStandIn"));
    ASSERT_FALSE(item.empty()) << "nothing to tap in view at the start of stage 0";
    play("tap-object " + item + "\n");
    // Nothing was collected before the ad, so a single true flag in either list would mean that
    // the tap got through.
    for (bool found : DataManager::instance->haveTarget) EXPECT_FALSE(found);
    for (bool got : DataManager::instance->onlyHavePart) EXPECT_FALSE(got);
    wait(4.0);
    ASSERT_TRUE(highlight().activeSelf());
    // The last part not yet collected: the registry's last part-giving item.
    const SceneData& registry = *SceneData::instance;
    // With nothing collected, the last missing part is simply the last entry of the registry.
    const engine::GameObject& part = *registry.havePartItem.back();
    EXPECT_EQ(highlight().transform().position(), part.transform().position());
    click("AdStandIn/Close");
    play("frames 1\n");
    EXPECT_FALSE(shown("AdStandIn"));
}

TEST_F(HintButton, ASecondConfirmWhileTheAdLoadsIsRefusedAndOneAdGivesOneHint) {
    enterStage0();
    // The confirm closes the prompt, so the second pass can open it again while the first ad is
    // still loading.
    for (int confirm = 0; confirm < 2; ++confirm) {
        click("Canvas/HUD/Hint/Button");
        click("Canvas/HUD/Hint/Prompt/Confirm");
    }
    EXPECT_EQ(text("Canvas/HUD/TipInfo/Text"), "另一个广告正在加载，请稍候");
    wait(7.0);
    ASSERT_TRUE(highlight().activeSelf());
    click("AdStandIn/Close");
    // Hidden by hand, so that a second hint would be noticed by switching it on again.
    highlight().setActive(false);
    play("host send GetRewardAward complete\nframes 2\n");  // a repeated message earns nothing
    EXPECT_FALSE(highlight().activeSelf());
}

// A hint ad that ends after its stage was entered again gives the hint there; one that ends after the stage
// was left for the title gives none, and says so in the log.
TEST_F(HintButton, AHintAdOutlivingItsStageHelpsTheStageEnteredAgainOrIsLogged) {
    // Each pass starts from the title with a log capture of its own, so the text searched below
    // comes from that pass alone.
    for (bool enteredAgain : {true, false}) {
        SCOPED_TRACE(enteredAgain);
        testing_support::LogCapture log;
        enterStage0();
        click("Canvas/HUD/Hint/Button");
        click("Canvas/HUD/Hint/Prompt/Confirm");
        // Scene 1 is stage 0 itself and scene 0 the title. Either is loaded while the ad is still
        // on its way, so the reward arrives in a scene other than the one that asked.
        play(enteredAgain ? "load 1\nframes 2\n" : "load 0\nframes 2\n");
        wait(7.0);
        ASSERT_TRUE(shown("AdStandIn"));
        if (enteredAgain) {
            EXPECT_TRUE(highlight().activeSelf()) << "the re-entered stage got no hint";
        } else {
            EXPECT_NE(log.text().find("stage 0 was left"), std::string::npos) << log.text();
        }
        click("AdStandIn/Close");
    }
}

TEST_F(HintButton, ANoFillAdShowsItsErrorAndGivesNoHint) {
    enterStage0();
    play("host answer no-fill\n");
    click("Canvas/HUD/Hint/Button");
    click("Canvas/HUD/Hint/Prompt/Confirm");
    // Long enough for the refusal to arrive, and far short of the load's time-out, so the error
    // text comes from the answer.
    wait(1.5);
    EXPECT_EQ(text("Canvas/HUD/TipInfo/Text"), "广告未能加载");
    EXPECT_FALSE(highlight().activeSelf());
}

TEST_F(HintButton, WithEveryPartCollectedItSaysSoAndRequestsNothing) {
    enterStage0();
    // The count alone is raised; the flags of the single parts stay as they were, so the answer
    // below follows from the count.
    DataManager::instance->currentPart = DataManager::instance->maxPart;
    click("Canvas/HUD/Hint/Button");
    click("Canvas/HUD/Hint/Prompt/Confirm");
    EXPECT_EQ(text("Canvas/HUD/TipInfo/Text"), "已经没有广告需要观看了");
    EXPECT_FALSE(shown("Canvas/HUD/Hint/Prompt")) << "the confirm closes, so the answer is not hidden under it";
    EXPECT_TRUE(shown("Canvas/HUD/TipInfo"));
    // An ad requested by the confirm would have loaded, paid its hint and still be up after 7 s,
    // so both checks below would catch it.
    wait(7.0);
    EXPECT_FALSE(engine::desktopHost(eng)->adShowing());
    EXPECT_FALSE(highlight().activeSelf());
}
