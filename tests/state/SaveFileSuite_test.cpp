// Every file of a public JSON conformance suite used as the save file.
#include <gtest/gtest.h>

#include "game/state/SaveFileJson.h"
#include "save_test_support.h"

namespace {

class SaveFileSuiteTest : public SaveFolderTest {};

// A missing data folder skips the test, while a folder that exists but is empty fails it.
TEST_F(SaveFileSuiteTest, AnyFileInThePlaceOfTheSaveLeavesAPlayableGame) {
    const std::filesystem::path suite = std::filesystem::path(LOOKOUT_TESTDATA_DIR) / "json-test-suite" / "test_parsing";
    if (!std::filesystem::is_directory(suite)) GTEST_SKIP() << "the shared test data is not at " << suite;
    std::vector<std::filesystem::path> files;
    for (auto& e : std::filesystem::directory_iterator(suite)) files.push_back(e.path());
    // Directory iteration has no fixed order, so sorting keeps the traces in the same order from
    // run to run.
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty()) << suite;
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        std::string original = engine::readTextFile(file);
        putSave(original);
        DataSaveManager manager;
        manager.wake();
        ASSERT_GE(manager.stageData.dataList.size(), 13u);
        // The suffix can be fixed at 1 because the folder is emptied after each input; a leftover
        // copy would be mistaken for the next file's.
        auto aside = dir / "ThereIsNoSaveFileHere.json.bad-1";
        if (std::filesystem::exists(aside)) {
            EXPECT_EQ(engine::readTextFile(aside), original);
            EXPECT_FALSE(saveExists());
            // With the bad text set aside, the manager must hold the first-run state, recognised
            // here by flags on records 0 and 12.
            EXPECT_TRUE(manager.stageData.dataList[0].isUnlock && manager.stageData.dataList[12].isPlayedAds);
        } else {
            EXPECT_GE(parseSaveFileText(original).dataList.size(), 12u);  // usable: loaded, not kept aside
        }
        // Whichever branch ran, the next save must produce a file that parses again.
        manager.SaveData();
        EXPECT_GE(parseSaveFileText(saveText()).dataList.size(), 13u);
        for (auto& e : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(e.path());
    }
}

}  // namespace
