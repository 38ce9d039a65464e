/*
 * Runs the save manager against a real file in a test folder and checks both the records in memory
 * and the bytes on disk. A test puts a file in place or leaves none, calls wake() to load it or
 * set up first-run records, then changes stageData and saves, cleans or unlocks. Records are
 * compared through their saved text, so a difference in any written field shows.
 * DataSaveManager::instance is shared by the managers, which is why many tests make a short-lived
 * manager inside a block or loop.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "game/state/DataSaveManager.h"
#include "game/state/SaveFileJson.h"
#include "save_test_support.h"

namespace {

using Json = nlohmann::ordered_json;

// Goes through the game's own writer, so two records compare equal here when they would be saved
// alike.
Json toJson(const DataList& root) { return Json::parse(saveFileText(root)); }
// The writer takes a root record, so the stage record is wrapped in a root of one and picked out
// again.
Json toJson(const StageData& record) {
    DataList root;
    root.dataList = {record};
    return toJson(root)["dataList"][0];
}

// Indexes of the stages that a first run both unlocks and marks as having played their ads.
const std::set<int> firstRunOpen = {0, 1, 12};

class DataSaveManagerTest : public SaveFolderTest {
protected:
    // A root record as an older or newer build might have left it: own settings, progress in every record.
    static DataList playedRoot(int records) { return everyFieldSet(records); }
    // Builds the expected root from initial values with 13 records and the first-run flags, then
    // compares whole texts, so settings and empty arrays are checked along with the flags. It
    // looks at the fixture's manager; a test that woke another one must copy its stageData there
    // first.
    void expectFirstRunRecords() const {
        ASSERT_EQ(manager.stageData.dataList.size(), 13u);
        EXPECT_EQ(saveFileText(manager.stageData), [] {
            DataList fresh;
            fresh.dataList.resize(13);
            for (int i : firstRunOpen) fresh.dataList[i].isUnlock = fresh.dataList[i].isPlayedAds = true;
            return saveFileText(fresh);
        }());
    }
    Json savedJson() const { return Json::parse(saveText()); }

    DataSaveManager manager;
};

TEST_F(DataSaveManagerTest, FirstRunOpensThreeStagesAndWritesNothingUntilTheFirstSave) {
    manager.wake();
    EXPECT_EQ(DataSaveManager::instance, &manager);
    ASSERT_EQ(manager.stageData.dataList.size(), 13u);
    for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE(i);
        const StageData& r = manager.stageData.dataList[i];
        EXPECT_EQ(r.isUnlock, firstRunOpen.count(i) == 1);
        EXPECT_EQ(r.isPlayedAds, firstRunOpen.count(i) == 1);
        EXPECT_FALSE(r.isFinish || r.isPlay);
        EXPECT_TRUE(r.bagSlotFull.empty() && r.haveTarget.empty() && r.haveUsingObject.empty());
        EXPECT_EQ(r.currentPart, 0);
    }
    // First-run records exist in memory alone until something saves them.
    EXPECT_FALSE(saveExists());

    manager.SaveData();
    Json saved = savedJson();
    // These are doubles, yet 0.8 compares equal to the saved float because the file holds the
    // short decimal 0.8 and not the widened 0.800000011920929.
    const std::vector<std::pair<const char*, Json>> settings = {
        {"BGM", 0.8}, {"FX", 0.5}, {"EAX", 0.5}, {"scrollSpeed", 1.0}, {"fullScreen", true},
        {"languageID", 0}, {"renderScale", 0.75}, {"renderScaleIndex", 1},
    };
    for (const auto& [key, value] : settings) EXPECT_EQ(saved[key], value) << key;
    EXPECT_EQ(saved["dataList"].size(), 13u);
}

TEST_F(DataSaveManagerTest, ExistingFileIsLoadedAndUpgradedOnlyWhenItHoldsTwelveRecords) {
    struct Case {
        int records;
        bool writtenAtWake;
        int recordsAfter;
    };
    // Twelve records gain a thirteenth and are written back at once. Thirteen are left as they
    // are, and so are fifteen: surplus records are neither cut off nor a reason to rewrite the
    // file.
    for (const Case c : {Case{12, true, 13}, Case{13, false, 13}, Case{15, false, 15}}) {
        SCOPED_TRACE(c.records);
        DataList old = playedRoot(c.records);
        std::string compact = toJson(old).dump();  // any rewrite changes these bytes
        putSave(compact);
        DataSaveManager woken;
        woken.wake();
        EXPECT_EQ(saveText() != compact, c.writtenAtWake);
        ASSERT_EQ(woken.stageData.dataList.size(), static_cast<size_t>(c.recordsAfter));
        Json now = toJson(woken.stageData);
        Json before = toJson(old);
        for (int i = 0; i < c.records; ++i) EXPECT_EQ(now["dataList"][i], before["dataList"][i]) << i;
        // The records were compared one by one because the lists differ in length after an
        // upgrade; with them erased, what remains is the settings and totals, which must be
        // unchanged.
        now.erase("dataList");
        before.erase("dataList");
        EXPECT_EQ(now, before);
        if (c.records == 12) {
            // The added record must be a fresh one apart from its two open flags: with those
            // cleared in this copy it has to match an initial StageData.
            StageData added = woken.stageData.dataList[12];
            EXPECT_TRUE(added.isUnlock && added.isPlayedAds);
            added.isUnlock = added.isPlayedAds = false;
            EXPECT_EQ(toJson(added), toJson(StageData{}));
        }
        // A later save must neither append another record nor trim the list.
        woken.SaveData();
        EXPECT_EQ(savedJson()["dataList"].size(), static_cast<size_t>(c.recordsAfter));
    }
}

TEST_F(DataSaveManagerTest, UnusableFileIsKeptAsideAndFirstRunRecordsAreUsed) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> put;
    };
    auto text = [](std::string t) { return [t](const std::filesystem::path& p) { engine::writeTextFileAtomic(p, t); }; };
    // Each entry puts something at the save path that cannot be used. Eleven records form a proper
    // root but too short a list, and the last text is good JSON whose trailing spaces alone use up
    // the read limit.
    const std::vector<Case> cases = {
        {"empty", text("")},
        {"not JSON", text("{\"BGM\": 0.8,")},
        {"not an object", text("[true]")},
        {"eleven records", text(toJson(playedRoot(11)).dump())},
        {"a stage record that is no object", text(R"({"dataList": [{}, {}, 5, {}, {}, {}, {}, {}, {}, {}, {}, {}]})")},
        {"a folder in the way", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
        {"a FIFO, which must not hang the wake", [](const std::filesystem::path& p) { ::mkfifo(p.c_str(), 0600); }},
        {"a value nested 100,000 lists deep",
         text(R"({"BGM": )" + std::string(100000, '[') + std::string(100000, ']') + "}")},
        {"larger than the read limit",
         text(toJson(playedRoot(13)).dump() + std::string(engine::kMaxTextFileBytes, ' '))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.put(savePath());
        // True for the FIFO as well as the folder. Opening a FIFO to read would block with no
        // writer, so the content is read and compared for regular files alone.
        bool folder = !std::filesystem::is_regular_file(savePath());
        // Twice the normal limit, since the oversized case could not be read back under the limit
        // that wake() applies.
        std::string original = folder ? "" : engine::readTextFile(savePath(), engine::kMaxTextFileBytes * 2);
        DataSaveManager woken;
        woken.wake();
        // The complete listing is compared, so it also shows that wake() wrote no new save in
        // place of the one it moved.
        ASSERT_EQ(fileNames(), std::vector<std::string>{"ThereIsNoSaveFileHere.json.bad-1"});
        if (!folder) {
            EXPECT_EQ(engine::readTextFile(dir / "ThereIsNoSaveFileHere.json.bad-1", engine::kMaxTextFileBytes * 2),
                      original);
        }
        EXPECT_TRUE(logged("kept it as"));
        manager.stageData = woken.stageData;
        expectFirstRunRecords();
        // The save path must be free again, even where a folder or FIFO stood in the way.
        woken.SaveData();
        EXPECT_EQ(savedJson()["dataList"].size(), 13u);
        // Empties the folder so that the next case also gets the name ending in bad-1.
        for (auto& e : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(e.path());
    }
}

// A value the parser cannot hold costs that value alone: the rest of the file is the player's progress.
TEST_F(DataSaveManagerTest, AnUnreadableValueCostsThatValueAlone) {
    Json j = toJson(playedRoot(13));
    std::string text = j.dump();
    // Takes the number as the library printed it, so the search matches whatever form BGM has in
    // this text.
    const std::string bgm = "\"BGM\":" + j["BGM"].dump();
    ASSERT_NE(text.find(bgm), std::string::npos);
    text.replace(text.find(bgm), bgm.size(), "\"BGM\":1e400");
    // The 18 characters replaced are the key with its quotes, the colon and the bracket. A bad
    // string goes in as a new first entry of the first record, which moves "key" from index 0 to
    // index 1.
    text.replace(text.find("\"actionItemName\":["), 18, "\"actionItemName\":[\"\xff\",");
    putSave(text);
    DataSaveManager woken;
    woken.wake();
    EXPECT_EQ(fileNames(), std::vector<std::string>{"ThereIsNoSaveFileHere.json"});
    EXPECT_TRUE(logged("BGM is a number too large to read"));
    EXPECT_EQ(woken.stageData.BGM, 0.8f);
    EXPECT_TRUE(logged("dataList[0].actionItemName[0] is a string that is not valid UTF-8"));
    ASSERT_EQ(woken.stageData.dataList.size(), 13u);
    EXPECT_EQ(woken.stageData.dataList[0].actionItemName[0], "");
    EXPECT_EQ(woken.stageData.dataList[0].actionItemName[1], "key");
    // Values from the last record and from another setting show that reading went on past both bad
    // values.
    EXPECT_EQ(woken.stageData.dataList[12].currentPart, 22);
    EXPECT_EQ(woken.stageData.FX, 0.25f);
}

TEST_F(DataSaveManagerTest, ASecondBadFileDoesNotReplaceTheFirst) {
    for (const char* bad : {"first", "second"}) {
        putSave(bad);
        DataSaveManager woken;
        woken.wake();
    }
    // Each bad file takes the next number, so the earlier one keeps its content.
    EXPECT_EQ(engine::readTextFile(dir / "ThereIsNoSaveFileHere.json.bad-1"), "first");
    EXPECT_EQ(engine::readTextFile(dir / "ThereIsNoSaveFileHere.json.bad-2"), "second");
}

TEST_F(DataSaveManagerTest, LaterWakeReloadsTheFileAndInstanceFollowsTheLastManager) {
    manager.wake();
    manager.SaveData();
    manager.stageData.languageID = 3;  // never written
    {
        DataSaveManager later;
        later.wake();
        EXPECT_EQ(DataSaveManager::instance, &later);
        EXPECT_EQ(later.stageData.languageID, 0);
    }
    // Destroying the manager that woke last clears the pointer; it does not fall back to the
    // earlier manager, although that one is still alive.
    EXPECT_EQ(DataSaveManager::instance, nullptr);
}

TEST_F(DataSaveManagerTest, FailedSaveThrowsKeepsTheOldFileAndTheNextSaveCatchesUp) {
    manager.wake();
    manager.SaveData();
    std::string old = saveText();
    manager.stageData.dataList[3].isUnlock = true;
    {
        // Half the old length is too little for the new text, which differs from it by one flag.
        // The limit lasts for this block, so the later save can succeed.
        FileSizeLimit full(old.size() / 2);
        EXPECT_THROW(manager.SaveData(), engine::StorageError);
    }
    EXPECT_TRUE(logged("save file not written"));
    // The failed save leaves the old bytes and no temporary file, while the change stays in memory
    // for the next save to write.
    EXPECT_EQ(saveText(), old);
    EXPECT_EQ(fileNames(), std::vector<std::string>{"ThereIsNoSaveFileHere.json"});
    EXPECT_TRUE(manager.stageData.dataList[3].isUnlock);
    manager.SaveData();
    EXPECT_EQ(savedJson()["dataList"][3]["isUnlock"], true);
}

TEST_F(DataSaveManagerTest, FailedUpgradeWriteDoesNotStopTheWake) {
    std::string old = toJson(playedRoot(12)).dump();
    putSave(old);
    {
        // The old text is compact; the upgraded one has a thirteenth record and is indented, so it
        // is longer than this limit and its write fails.
        FileSizeLimit full(old.size());
        // Here the failed write must not escape, unlike in SaveData(): the player goes on with the
        // upgraded records in memory.
        EXPECT_NO_THROW(manager.wake());
    }
    EXPECT_EQ(saveText(), old);
    ASSERT_EQ(manager.stageData.dataList.size(), 13u);
    EXPECT_TRUE(manager.stageData.dataList[12].isUnlock);
}

TEST_F(DataSaveManagerTest, CleaningRestartsReachedStagesAndKeepsSettingsAndAdMarks) {
    struct Case {
        const char* name;
        std::function<void(DataList&)> play;
        std::set<int> unlocked;
        std::set<int> ads;
    };
    // Marks stages as opened and played and leaves progress in them, so the checks after cleaning
    // have something to find gone.
    auto reach = [](DataList& d, std::set<int> stages) {
        for (int i : stages) {
            StageData& r = d.dataList[i];
            r.isUnlock = r.isPlay = true;
            r.haveTarget = {true, false};
            r.bagSlotFull = {true};
            r.currentPart = 2;
        }
    };
    // The last two sets are the stages expected to be open and ad-marked after cleaning. They can
    // exceed what was reached: the second case reaches 0 to 3 and 10 and ends with 11 and 12 open
    // too. In the third, stage 12 gets back the ad mark that the case took away.
    const std::vector<Case> cases = {
        {"first run", [](DataList&) {}, firstRunOpen, firstRunOpen},
        {"cleared 0 to 2",
         [&](DataList& d) {
             reach(d, {0, 1, 2, 3, 10});
             for (int i : {0, 1, 2}) d.dataList[i].isFinish = true;
             d.dataList[10].isPlayedAds = true;
         },
         {0, 1, 2, 3, 10, 11, 12}, {0, 1, 10, 12}},
        {"stage 5 reached, side stage 9 watched before",
         [&](DataList& d) {
             reach(d, {0, 1, 2, 3, 4, 5});
             d.dataList[9].isPlayedAds = true;
             d.dataList[12].isPlayedAds = false;
         },
         {0, 1, 2, 3, 4, 5, 9, 10, 11, 12}, {0, 1, 9, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(savePath());
        DataSaveManager m;
        m.wake();
        DataList& d = m.stageData;
        d.BGM = 0.2f;
        d.languageID = 3;
        d.renderScale = 0.5f;
        d.renderScaleIndex = 0;
        d.dogStageScore = 900;
        d.getDogNum = 30;
        d.plantGrowState[3] = true;
        d.dataList[7].havePart = {true};  // a locked record keeps whatever it holds
        c.play(d);
        m.CleanData();
        for (int i = 0; i < 13; ++i) {
            SCOPED_TRACE(i);
            const StageData& r = d.dataList[i];
            EXPECT_EQ(r.isUnlock, c.unlocked.count(i) == 1);
            EXPECT_EQ(r.isPlayedAds, c.ads.count(i) == 1);
            if (r.isUnlock) {
                EXPECT_FALSE(r.isFinish || r.isPlay);
                EXPECT_TRUE(r.haveTarget.empty() && r.bagSlotFull.empty());
                EXPECT_EQ(r.currentPart, 0);
            }
        }
        EXPECT_EQ(d.dataList[7].havePart.values(), std::vector<bool>{true});
        // The garden is cleared by cleaning, while the settings, score and dog count below keep
        // their values.
        EXPECT_EQ(d.plantGrowState.values(), std::vector<bool>(4, false));
        EXPECT_EQ(d.BGM, 0.2f);
        EXPECT_EQ(d.languageID, 3);
        EXPECT_EQ(d.renderScale, 0.5f);
        EXPECT_EQ(d.renderScaleIndex, 0);
        EXPECT_EQ(d.dogStageScore, 900);
        EXPECT_EQ(d.getDogNum, 30);
        // Matching texts show that CleanData() saved its result itself; the test never calls
        // SaveData().
        EXPECT_EQ(saveText(), saveFileText(d));
    }
}

TEST_F(DataSaveManagerTest, UnlockingAllRestartsEveryStageWithOrWithoutAdMarks) {
    struct Case {
        const char* name;
        void (DataSaveManager::*unlock)();
        bool ads;
    };
    for (const Case& c : {Case{"UnlcokAllStage", &DataSaveManager::UnlcokAllStage, false},
                          Case{"UnlcokAllStageAndNoAds", &DataSaveManager::UnlcokAllStageAndNoAds, true}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(savePath());
        DataSaveManager m;
        m.wake();
        m.stageData.plantGrowState[1] = true;
        m.stageData.dataList[4].isFinish = true;
        m.stageData.dataList[4].haveTarget = {true};
        (m.*c.unlock)();
        for (const StageData& r : m.stageData.dataList) {
            EXPECT_TRUE(r.isUnlock);
            // Without ad marks means that they are cleared as well: stages 0, 1 and 12 had theirs
            // from the first run and lose them under UnlcokAllStage.
            EXPECT_EQ(r.isPlayedAds, c.ads);
            EXPECT_FALSE(r.isFinish || r.isPlay);
            EXPECT_TRUE(r.haveTarget.empty());
        }
        // The garden survives unlocking, unlike cleaning.
        EXPECT_TRUE(m.stageData.plantGrowState[1]);
        EXPECT_EQ(saveText(), saveFileText(m.stageData));
    }
}

}  // namespace
