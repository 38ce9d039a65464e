// Kills a process that is saving: the file must always be one whole save, and the temporary files that a
// cut-off save leaves are swept when the save-file manager wakes next.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/storage/text_file.h"
#include "game/state/SaveFileJson.h"
#include "save_test_support.h"

namespace {

using engine::AtomicWriteStep;

class SaveCrashTest : public SaveFolderTest {
protected:
    // Reaps the child; true when SIGKILL ended it.
    static bool killedBySignal(pid_t child) {
        int status = 0;
        if (::waitpid(child, &status, 0) != child) return false;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
};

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

// The child saves the two variants in turn (save n writes variant(n % 2 == 1)), reports each finished
// save with one byte and waits for one byte before the next. The parent picks how many saves it lets
// finish, so which texts may be on disk at the kill is known whatever the machine's speed.
TEST_F(SaveCrashTest, KillingAWriterNeverLeavesATornFile) {
    const std::string texts[2] = {saveFileText(variant(false)), saveFileText(variant(true))};
    DataSaveManager manager;
    manager.stageData = variant(false);
    manager.SaveData();
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> finishedSaves(1, 4);
    std::uniform_int_distribution<int> delayMicros(0, 3000);
    int seen[2] = {0, 0};
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        const int finished = finishedSaves(random);
        // Even rounds kill while the child waits after its last reported save; odd ones let it start the
        // next save and kill somewhere inside it.
        const bool killInsideNextSave = round % 2 == 1;
        int reports[2], go[2];
        ASSERT_EQ(::pipe(reports), 0);
        ASSERT_EQ(::pipe(go), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(reports[0]);
            ::close(go[1]);
            try {
                for (int n = 1;; ++n) {
                    manager.stageData = variant(n % 2 == 1);
                    manager.SaveData();
                    char byte = 's';
                    if (::write(reports[1], &byte, 1) != 1 || ::read(go[0], &byte, 1) != 1) break;
                }
            } catch (...) {
            }
            ::_exit(1);
        }
        ::close(reports[1]);
        ::close(go[0]);
        for (int n = 1; n <= finished; ++n) {
            char byte = 0;
            ASSERT_EQ(::read(reports[0], &byte, 1), 1) << "the writer stopped after " << n - 1 << " saves";
            if (n < finished || killInsideNextSave) {
                ASSERT_EQ(::write(go[1], &byte, 1), 1);
            }
        }
        if (killInsideNextSave) std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        ASSERT_TRUE(killedBySignal(child)) << "the writer stopped on its own";
        ::close(reports[0]);
        ::close(go[1]);

        const std::string& lastFinished = texts[finished % 2];
        const std::string& next = texts[(finished + 1) % 2];
        std::string now = saveText();
        if (killInsideNextSave) {
            ASSERT_TRUE(now == lastFinished || now == next) << now.size() << " bytes";
        } else {
            ASSERT_EQ(now, lastFinished);
        }
        ASSERT_NO_THROW(parseSaveFileText(now));
        ++seen[now == texts[1]];
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
}

AtomicWriteStep killAt;
void killWriterAtStep(AtomicWriteStep step) {
    if (step == killAt) ::raise(SIGKILL);
}

// A writer killed right after each step of the atomic write: before the rename the old text stays, from
// the rename on the new one; the next wake leaves nothing but the save file and files that are not ours.
TEST_F(SaveCrashTest, EveryCrashPointLeavesOldOrNewTextAndTheNextWakeSweepsTheRest) {
    const struct {
        AtomicWriteStep step;
        bool newText;
    } cases[] = {
        {AtomicWriteStep::Written, false},  {AtomicWriteStep::Synced, false},
        {AtomicWriteStep::Closed, false},   {AtomicWriteStep::Renamed, true},
        {AtomicWriteStep::FolderSynced, true},
    };
    const std::string oldText = saveFileText(variant(false)), newText = saveFileText(variant(true));
    putSave(oldText);
    // Names that look alike but are not a writer's temporary file stay.
    const std::string keptAside = "ThereIsNoSaveFileHere.json.bad-1";
    const std::string otherTemp = "notes.json.tmp-abcdef";
    engine::writeTextFileAtomic(dir / keptAside, "kept");
    engine::writeTextFileAtomic(dir / otherTemp, "other");
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        putSave(oldText);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            killAt = c.step;
            engine::setAtomicWriteHook(killWriterAtStep);
            try {
                DataSaveManager writer;
                writer.stageData = variant(true);
                writer.SaveData();
            } catch (...) {
            }
            ::_exit(1);
        }
        ASSERT_TRUE(killedBySignal(child)) << "the writer was not killed at its step";
        EXPECT_EQ(saveText(), c.newText ? newText : oldText);
        int temps = 0;
        for (const std::string& name : fileNames())
            temps += name.rfind("ThereIsNoSaveFileHere.json.tmp-", 0) == 0;
        EXPECT_EQ(temps, c.newText ? 0 : 1) << "a kill before the rename leaves the temporary file";

        DataSaveManager woken;
        woken.wake();
        EXPECT_EQ(fileNames(), (std::vector<std::string>{"ThereIsNoSaveFileHere.json", keptAside, otherTemp}));
        EXPECT_EQ(saveFileText(woken.stageData), c.newText ? newText : oldText);
    }
}

}  // namespace
