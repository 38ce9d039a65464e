// Kills a process that keeps saving at random moments: the file must always be one whole save.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "game/state/SaveFileJson.h"
#include "save_test_support.h"

namespace {

class SaveCrashTest : public SaveFolderTest {};

// Two root records whose texts differ and are large enough that a torn write would show.
DataList variant(bool second) {
    DataList root;
    root.BGM = second ? 0.25f : 0.75f;
    root.dataList.resize(13);
    for (StageData& r : root.dataList) {
        r.isPlay = second;
        r.haveTarget = SharedArray<bool>(40, second);
        r.actionItemName = SharedArray<std::string>(4, second ? "second" : "first");
    }
    return root;
}

TEST_F(SaveCrashTest, KillingAWriterNeverLeavesATornFile) {
    const std::string texts[2] = {saveFileText(variant(false)), saveFileText(variant(true))};
    DataSaveManager manager;
    manager.stageData = variant(false);
    manager.SaveData();
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicros(0, 3000);
    int seen[2] = {0, 0};
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                for (bool second = true;; second = !second) {
                    manager.stageData = variant(second);
                    manager.SaveData();
                }
            } catch (...) {
            }
            ::_exit(1);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own";
        std::string now = saveText();
        ASSERT_TRUE(now == texts[0] || now == texts[1]) << now.size() << " bytes";
        ASSERT_NO_THROW(parseSaveFileText(now));
        ++seen[now == texts[1]];
    }
    // Both contents turned up, so the writer was really cut off at different points.
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
}

}  // namespace
