// A save that cannot be written never costs the player a stage: the set-up goes on, and a clear is kept.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/state/DataSaveManager.h"
#include "game/state/SaveFileJson.h"
#include "play/play_test_support.h"

namespace {

constexpr int kStage = 3;  // the fixture stage's index

nlohmann::json savedStage(const std::string& text) { return nlohmann::json::parse(text)["dataList"][kStage]; }

TEST_F(PlayTest, AFailedFirstSaveStillSetsTheStageUp) {
    eng.step(kFrame);
    {
        FileSizeLimit full(1);
        eng.loadSceneNow(0);
        eng.step(kFrame);
    }
    EXPECT_TRUE(logged("the first save failed, setting up anyway"));
    EXPECT_TRUE(obj("Story").activeSelf());  // the story still opens
    EXPECT_TRUE(live().isPlay);
    EXPECT_FALSE(saveExists());
    DataSaveManager::instance->SaveData();  // the next save that works catches up
    EXPECT_TRUE(savedStage(saveText())["isPlay"].get<bool>());
}

TEST_F(PlayTest, AClearWhoseWriteFailedIsKeptAndWrittenByTheNextSave) {
    enter();
    live().haveTarget[0] = true;
    live().currentPart = live().maxPart;
    {
        FileSizeLimit full(1);
        tap("Items/Target1");  // the last target: the stage is cleared, but nothing can be written
    }
    EXPECT_TRUE(logged("save failed"));
    EXPECT_TRUE(live().isFinish);
    EXPECT_FALSE(savedStage(saveText())["isFinish"].get<bool>());
    DataSaveManager::instance->SaveData();
    EXPECT_TRUE(savedStage(saveText())["isFinish"].get<bool>());
    EXPECT_TRUE(nlohmann::json::parse(saveText())["dataList"][kStage + 1]["isUnlock"].get<bool>());
}

TEST_F(PlayTest, AStageSavedFullyCollectedButNotClearedIsClearedAtItsNextStart) {
    enter();
    live().haveTarget[0] = live().haveTarget[1] = true;
    live().currentPart = live().maxPart;
    DataSaveManager::instance->GetCurrentData(kStage);  // as a build that lost the clear left it
    ASSERT_FALSE(savedStage(saveText())["isFinish"].get<bool>());

    eng.loadSceneNow(0);  // entering again restores the record
    eng.step(kFrame);
    EXPECT_TRUE(live().isFinish);
    EXPECT_TRUE(savedStage(saveText())["isFinish"].get<bool>());
}

}  // namespace
