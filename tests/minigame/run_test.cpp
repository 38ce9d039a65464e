// The run's clock, its end and result, party time and the difficulty bands of the dog stage.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/render/post_process_volume.h"
#include "game/minigame/DogTables.h"
#include "game/state/DataManager.h"
#include "game/state/DataSaveManager.h"
#include "game/ui/UIManager.h"
#include "minigame/minigame_test_support.h"

TEST_F(DogRunTest, NothingRunsBeforeTheBannerCloses) {
    frames(120);
    EXPECT_TRUE(game().isPause);
    EXPECT_EQ(game().currentTime, 0);
    EXPECT_TRUE(dogs().empty());
    // The fixture's run lasts ten seconds, and the label shows the full time while the run waits.
    EXPECT_EQ(label("Canvas/HUD/Time"), "10");
    EXPECT_TRUE(obj("Canvas/HUD/Banner").activeSelf());

    closeBanner();
    EXPECT_FALSE(obj("Canvas/HUD/Banner").activeSelf());
    frames(2);
    EXPECT_FALSE(game().isPause);
    EXPECT_GT(game().currentTime, 0);
    EXPECT_EQ(dogs().size(), 1u) << "the first dog comes on the first running frame";
}

TEST_F(DogRunTest, TheClockCountsDownWholeSecondsAndEndsTheRunOnce) {
    closeBanner();
    seconds(2.5);
    // About 7.5 s remain, and the label drops the fraction.
    EXPECT_EQ(label("Canvas/HUD/Time"), "7");
    // Up to the last frame before the clock reaches its end, nothing has been handed over.
    while (game().currentTime < game().stageTime) {
        // The check comes before each step, so the loop leaves on the first frame where the clock
        // has reached the stage time. At that point the label already reads 0 but the result has
        // not been handed over; the next frame does that.
        EXPECT_FALSE(DataManager::instance->isFinish);
        frames(1);
    }
    EXPECT_EQ(label("Canvas/HUD/Time"), "0");
    EXPECT_FALSE(DataManager::instance->isFinish);
    frames(1);  // the end of the run takes this frame
    EXPECT_TRUE(DataManager::instance->isFinish);
    EXPECT_TRUE(UIManager::Instance->dictIsOpenPanel.count("DogStagePass"));

    const float stoppedAt = game().currentTime;
    const int score = game().score;
    size_t before = dogs().size();
    // Long enough for the dogs on screen to finish their show time. The count may fall but not
    // rise, and the clock, label and score must keep the values noted above.
    seconds(5);
    EXPECT_EQ(game().currentTime, stoppedAt);
    EXPECT_EQ(label("Canvas/HUD/Time"), "0");
    EXPECT_LE(dogs().size(), before) << "no dog spawns after the end";
    EXPECT_TRUE(dogs().empty()) << "the dogs still shown hide at the end of their show time";
    EXPECT_EQ(game().score, score);
}

TEST_F(DogRunTest, PartyTimeStartsWhenTheMeterIsFullAndEndsAfterItsDuration) {
    closeBanner();
    frames(1);
    auto* volume = obj("Volume").getComponent<engine::PostProcessVolume>();
    const auto& music = obj("Managers/Music").getComponent<engine::AudioSource>()->clip;

    // Fills the meter by hand instead of tapping. The controller compares it with inSpecialTimeNum
    // during a frame, so each change needs a step before it shows.
    game().tempInSpecialCombo = game().inSpecialTimeNum - 1;
    frames(1);
    EXPECT_FALSE(game().isSpecialTime) << "one scored tap short of the meter";

    game().tempInSpecialCombo = game().inSpecialTimeNum;
    frames(1);
    EXPECT_TRUE(game().isSpecialTime);
    EXPECT_FALSE(obj("Canvas/HUD/Meter").activeSelf());
    EXPECT_TRUE(obj("Canvas/HUD/PartyBar").activeSelf());
    EXPECT_TRUE(obj("Canvas/HUD/PartyIcon").activeSelf());
    EXPECT_EQ(music.path(), "Sounds/click.wav");
    EXPECT_TRUE(obj("Looks/Default").activeSelf()) << "the party look follows on the next frame";
    frames(1);
    EXPECT_FALSE(obj("Looks/Default").activeSelf());
    EXPECT_TRUE(obj("Looks/Party").activeSelf());
    EXPECT_EQ(volume->profile.path(), "Profiles/party");

    seconds(game().specialTimeDuration);
    // Leaves room for the end of the duration and for the look, which at the start of party time
    // came one frame after the flag.
    frames(2);
    EXPECT_FALSE(game().isSpecialTime);
    // Both the meter and the party clock return to 0, so another party needs a full meter again.
    EXPECT_EQ(game().tempInSpecialCombo, 0);
    EXPECT_EQ(game().currentSpecialTime, 0);
    EXPECT_TRUE(obj("Looks/Default").activeSelf());
    EXPECT_FALSE(obj("Looks/Party").activeSelf());
    EXPECT_EQ(volume->profile.path(), "Profiles/day");
    EXPECT_EQ(music.path(), "Sounds/open.wav");
    EXPECT_TRUE(obj("Canvas/HUD/Meter").activeSelf());
    EXPECT_FALSE(obj("Canvas/HUD/PartyBar").activeSelf());
    EXPECT_TRUE(obj("Canvas/HUD/PartyIcon").activeSelf()) << "the icon stays until the end of the run";
}

TEST_F(DogRunTest, ARunEndingInPartyTimeKeepsThePartyMusicAndColours) {
    closeBanner();
    game().tempInSpecialCombo = game().inSpecialTimeNum;
    // Only half a second of the run is left when the party starts, so the run ends before the
    // party's own duration does.
    game().currentTime = game().stageTime - 0.5f;
    seconds(1);
    EXPECT_FALSE(game().isSpecialTime);
    EXPECT_FALSE(obj("Canvas/HUD/PartyIcon").activeSelf());
    EXPECT_TRUE(obj("Looks/Default").activeSelf());
    // A normal end of party time sets this clock back to 0. A value above 0 shows that the end of
    // the run cut the party short, which is why the party clip and the party score colour remain
    // although the default look is back.
    EXPECT_GT(game().currentSpecialTime, 0);
    EXPECT_EQ(obj("Managers/Music").getComponent<engine::AudioSource>()->clip.path(), "Sounds/click.wav");
    EXPECT_EQ(label("Canvas/HUD/Score"), "<color=#FFE900>0</color>");
}

TEST_F(DogRunTest, TheDifficultyBandSetsTheDogsOnScreenAtEveryEdge) {
    struct Case {
        int found;
        bool party;
        int maxDogNum;  // base counts: 3 outside party time, 5 in it
    };
    // The rows sit on both sides of each band edge. From 11, 31, 56 and 91 dogs found, the base
    // grows by 2, 4, 6 and 8: 91 found gives 3 + 8 = 11, or 5 + 8 = 13 in party time. With none
    // found, the party row still expects the 3 set beforehand, not the party base of 5.
    const Case cases[] = {{0, false, 3},  {0, true, 3},   {1, false, 3},  {10, false, 3}, {11, false, 5},
                          {30, false, 5}, {31, false, 7}, {55, false, 7}, {56, false, 9}, {90, false, 9},
                          {91, false, 11}, {500, false, 11}, {10, true, 5}, {11, true, 7}, {91, true, 13}};
    for (const Case& c : cases) {
        // Put back before each case, so the result of the previous one can't pass for this one's.
        game().maxDogNum = 3;
        game().getDogNum = c.found;
        game().isSpecialTime = c.party;
        game().GetNumChangeDogSet();
        EXPECT_EQ(game().maxDogNum, c.maxDogNum) << c.found << (c.party ? " in party time" : "");
    }
    // The factor scales how long a dog stays shown: with 11 found, a base of 2 s becomes 2 * 0.8 =
    // 1.6 s.
    const std::pair<int, float> factors[] = {{10, 1.0f}, {11, 0.8f}, {30, 0.8f}, {31, 0.7f},
                                             {55, 0.7f}, {56, 0.6f}, {90, 0.6f}, {91, 0.5f}};
    for (auto [found, factor] : factors) EXPECT_EQ(dogtables::speedBand(found).factor, factor) << found;
}

TEST_F(DogRunTest, TimeScaleZeroFreezesTheClockTheSpawnsAndTheTweens) {
    closeBanner();
    seconds(1);
    // A gold dog stays on screen after a tap, so one dog gives both a running pop-up and a running
    // show time to freeze.
    Click_NaughtyDog& gold = placeDog("gold", {3, 0, 0});
    gold.ClickDog();  // raises a score pop-up with its tween
    frames(3);
    engine::GameObject* popUp = nullptr;  // the pop-ups rise under the world canvas
    for (auto& shown : obj("WorldCanvas").children())
        if (shown->activeSelf()) popUp = shown.get();
    ASSERT_NE(popUp, nullptr);

    const float clock = game().currentTime;
    const size_t shown = dogs().size();
    const engine::Vec3 rising = popUp->transform().position();
    eng.setTimeScale(0);
    // The engine still steps 300 frames here. Five seconds is well past the gold dog's show time
    // of 2 s, so it can only still be active if that time is scaled.
    seconds(5);
    EXPECT_EQ(game().currentTime, clock);
    EXPECT_EQ(dogs().size(), shown);
    EXPECT_EQ(popUp->transform().position().y, rising.y);
    EXPECT_TRUE(gold.gameObject().activeSelf()) << "its show time stands still";

    eng.setTimeScale(1);
    // Clock and pop-up must go on from where they stopped, which shows that the pause held them
    // and did not end them.
    seconds(0.5);
    EXPECT_GT(game().currentTime, clock);
    EXPECT_GT(popUp->transform().position().y, rising.y);
}

TEST_F(DogRunTest, TheEndOfTheRunKeepsTheBestResultOnlyWhenBeaten) {
    struct Case {
        int score, dogs;
        int keptScore, keptDogs;
    };
    // A kept score of 150 against a lower, an equal and a higher one. The equal case brings more
    // dogs, 9 against 7, and still changes nothing: the dog count is replaced only together with a
    // beaten score.
    const Case cases[] = {{120, 5, 150, 7}, {150, 9, 150, 7}, {151, 9, 151, 9}};
    for (const Case& c : cases) {
        DataList& root = DataSaveManager::instance->stageData;
        root.dogStageScore = 150;
        root.getDogNum = 7;
        // The flag and the open panels are cleared for each case, since the previous round left
        // both set and the checks below would pass without CheckFinish doing anything.
        DataManager::instance->isFinish = false;
        UIManager::Instance->dictIsOpenPanel.clear();
        game().score = c.score;
        game().getDogNum = c.dogs;
        GameManager::Instance->CheckFinish();
        EXPECT_EQ(root.dogStageScore, c.keptScore) << c.score;
        EXPECT_EQ(root.getDogNum, c.keptDogs) << c.score;
        EXPECT_TRUE(DataManager::instance->isFinish);
        // The stage counts as finished whatever the score, even in the first case, where the kept
        // result stands.
        EXPECT_TRUE(root.dataList[10].isFinish);
        // Read before any frame is stepped, so CheckFinish itself must have written the save.
        EXPECT_NE(saveText().find("\"dogStageScore\": " + std::to_string(c.keptScore)), std::string::npos);
        EXPECT_TRUE(UIManager::Instance->dictIsOpenPanel.count("DogStagePass")) << c.score;
        frames(1);
    }
}

// A run left part-way is not a run played: entering again starts a new one, with nothing scored or saved.
TEST_F(DogRunTest, ARunLeftBeforeItsEndStartsAfreshWhenTheStageIsEnteredAgain) {
    // The first round leaves while the banner is still up, the second three seconds into the run.
    for (bool played : {false, true}) {
        SCOPED_TRACE(played);
        if (played) {
            closeBanner();
            seconds(3);
            ASSERT_GT(game().currentTime, 0);
        }
        eng.loadSceneNow(0);  // left, and entered again
        // No reference is kept across the reload: game(), obj() and the instances are looked up
        // again, so the checks below read the newly loaded scene.
        frames(2);
        EXPECT_FALSE(DataManager::instance->isFinish);
        EXPECT_FALSE(DataSaveManager::instance->stageData.dataList[10].isFinish);
        EXPECT_FALSE(UIManager::Instance->dictIsOpenPanel.count("DogStagePass"));
        EXPECT_NE(saveText().find("\"dogStageScore\": 0"), std::string::npos);
        EXPECT_TRUE(game().isPause) << "the new run waits for its banner";
        EXPECT_EQ(game().currentTime, 0);
        EXPECT_EQ(label("Canvas/HUD/Time"), "10");
    }
}

TEST_F(DogRunTest, TheResultPanelShowsTheLiveRun) {
    // Values set by hand with no run behind them, so the text below can only come from the live
    // controller and not from the saved best result.
    game().score = 345;
    game().getDogNum = 12;
    game().targetIsDone = true;
    GameManager::Instance->CheckFinish();
    frames(1);
    engine::GameObject* panel = eng.find("Canvas/Panels/DogStagePass");
    ASSERT_NE(panel, nullptr);
    std::vector<engine::Text*> labels;
    panel->getComponentsInChildren(labels, true);
    bool found = false;
    // Searches every label in the panel for dogs, two spaces and the coloured score, so the test
    // does not depend on which label carries them.
    for (engine::Text* t : labels) found = found || t->text() == "12  <color=#13DEFF>345</color>";
    EXPECT_TRUE(found);
}
