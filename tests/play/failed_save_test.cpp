// A save that cannot be written never costs the player a stage: the set-up goes on, a find and a clear are
// kept in memory, written before the scene changes, and never read over by the next scene.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/storage/storage_error.h"
#include "engine/storage/text_file.h"
#include "game/state/DataManager.h"
#include "game/state/DataSaveManager.h"
#include "game/state/SaveFileJson.h"
#include "play/play_test_support.h"

namespace {

constexpr int kStage = 3;  // the fixture stage's index

nlohmann::json savedStage(const std::string& text) { return nlohmann::json::parse(text)["dataList"][kStage]; }

// Lets the next `skip` saves through, then fails the `fail` after them, each one as a full disk would.
class FailingSaves {
public:
    FailingSaves(int skip, int fail) {
        skip_ = skip;
        fail_ = fail;
        engine::setAtomicWriteHook(&onStep);
    }
    ~FailingSaves() { engine::setAtomicWriteHook(nullptr); }
    FailingSaves(const FailingSaves&) = delete;
    FailingSaves& operator=(const FailingSaves&) = delete;
    static int failsLeft() { return fail_; }

private:
    static void onStep(engine::AtomicWriteStep step) {
        if (step != engine::AtomicWriteStep::Written) return;
        if (skip_ > 0) {
            --skip_;
        } else if (fail_ > 0) {
            --fail_;
            throw engine::StorageError("injected write failure");
        }
    }
    static inline int skip_ = 0;
    static inline int fail_ = 0;
};

// Saves that fail in a row, from the one of the tap on: 1 is written as the scene closes, 2 by the next
// scene's manager as it wakes, 3 by the next save after that.
constexpr int kFailuresInARow[] = {1, 2, 3};

TEST_F(PlayTest, AFindWhoseSaveFailedOutlivesTheSceneChange) {
    for (int failures : kFailuresInARow) {
        SCOPED_TRACE(failures);
        enter();
        bool foundAfterReentry = false;
        {
            FailingSaves failing(0, failures);
            tap("Items/Target0");
            ASSERT_TRUE(live().haveTarget[0]);
            EXPECT_FALSE(savedStage(saveText())["haveTarget"][0].get<bool>());
            eng.loadSceneNow(0);  // the stage again: its record is restored
            eng.step(kFrame);
            foundAfterReentry = live().haveTarget[0];
            EXPECT_EQ(FailingSaves::failsLeft(), 0);
        }
        EXPECT_TRUE(foundAfterReentry) << "the next scene read the file over the find";
        EXPECT_FALSE(obj("Items/Target0").activeSelf());
        EXPECT_EQ(savedStage(saveText())["haveTarget"][0].get<bool>(), failures < 3);
        DataSaveManager::instance->SaveData();
        EXPECT_TRUE(savedStage(saveText())["haveTarget"][0].get<bool>());
    }
}

TEST_F(PlayTest, AClearWhoseSaveFailedIsInTheFileOnceTheNextStageIsEntered) {
    constexpr int kGarden = 2;  // the next stage entered, with a save-file manager of its own
    for (int failures : kFailuresInARow) {
        SCOPED_TRACE(failures);
        enter();
        live().haveTarget[0] = true;
        live().currentPart = live().maxPart;
        {
            FailingSaves failing(1, failures);  // the find's save goes through, the clear's fails
            tap("Items/Target1");
            ASSERT_TRUE(live().isFinish);
            EXPECT_FALSE(savedStage(saveText())["isFinish"].get<bool>());
            eng.loadSceneNow(kGarden);
            eng.step(kFrame);
        }
        const DataList& records = DataSaveManager::instance->stageData;
        EXPECT_TRUE(records.dataList[kStage].isFinish) << "the garden read the file over the clear";
        EXPECT_TRUE(records.dataList[kStage + 1].isUnlock);
        // Written as the stage closed, by the garden's manager as it woke, or at the latest by the garden's
        // first save.
        EXPECT_TRUE(savedStage(saveText())["isFinish"].get<bool>());
        EXPECT_TRUE(nlohmann::json::parse(saveText())["dataList"][kStage + 1]["isUnlock"].get<bool>());
    }
}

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
    DataSaveManager::instance->GetCurrentData(kStage, *DataManager::instance);  // as a build that lost the clear left it
    ASSERT_FALSE(savedStage(saveText())["isFinish"].get<bool>());

    eng.loadSceneNow(0);  // entering again restores the record
    eng.step(kFrame);
    EXPECT_TRUE(live().isFinish);
    EXPECT_TRUE(savedStage(saveText())["isFinish"].get<bool>());
}

}  // namespace
