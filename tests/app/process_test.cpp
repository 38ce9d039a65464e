/*
 * Starts the built program through the shell and judges it from outside, by its exit code, its two
 * output streams and the files it leaves. lookout() writes a script into the fixture's temporary
 * folder and hands over to run(), which sends both streams to files that read() returns. Each run
 * overwrites those files, so output must be read before the next run starts. The data folder, in
 * contrast, lasts for the whole test, and a save made by one run is there for the next.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/json_text.h"
#include "engine/core/loader.h"
#include "engine/core/registry.h"
#include "support/play_script.h"

namespace {

using engine::Json;
namespace fs = std::filesystem;

// Runs the real binary once over the shipped demo scene, as a person or CI would.
class ProcessTest : public ::testing::Test {
protected:
    // The process id keeps test processes that run side by side apart. Tests within one process
    // share the path, so anything left there is removed before the folder is made.
    ProcessTest() : dir_(fs::temp_directory_path() / ("lookout-process-" + std::to_string(::getpid()))) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~ProcessTest() override { fs::remove_all(dir_); }

    int lookout(const std::string& args, const std::string& script) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the script before the program opens it.
        std::ofstream(dir_ / "script.txt") << script;
        return run(args + " --script '" + (dir_ / "script.txt").string() + "'");
    }
    int run(const std::string& args) {
        // args goes in as it is because it holds several options, so callers put their own quotes
        // around paths. Input comes from /dev/null, so a run can't sit waiting for the terminal.
        const std::string cmd = std::string("'") + LOOKOUT_BINARY + "' " + args + " >'" + (dir_ / "out.txt").string() +
                                "' 2>'" + (dir_ / "err.txt").string() + "' </dev/null";
        const int status = std::system(cmd.c_str());
        // A program killed by a signal usually comes back from the shell as 128 plus the signal's
        // number. The -1 is for a shell that could not be started or did not exit normally, and it
        // equals no real exit code.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // A missing or empty file gives an empty string, so a failed expectation can print the file
    // without a check first.
    std::string read(const char* name) const {
        std::stringstream s;
        s << std::ifstream(dir_ / name).rdbuf();
        return s.str();
    }
    std::string headless() const { return "--headless --data-dir '" + (dir_ / "data").string() + "' --scene 14"; }

    fs::path dir_;
};

TEST_F(ProcessTest, TheDemoScriptExitsZeroAndDumpsTheWalkerWhereItsRoutineLeftIt) {
    // The expected end point comes from the scene file itself: start plus every step's offset.
    const Json scene = engine::readJsonFile(std::string(LOOKOUT_ASSET_DIR) + "/Scenes/Demo.json");
    const Json& walker = scene["objects"][1];
    ASSERT_EQ(walker["name"], "Walker");
    const Json& mover = walker["components"][0];
    const int steps = mover["steps"];
    const double duration = steps * mover["interval"].get<double>();
    Json expected = Json::array();
    for (int axis = 0; axis < 3; ++axis) {
        // A scene vector may leave out its last numbers, which then count as 0: [2, 1] reads as 2,
        // 1, 0. The sum is made in float because the comparison with the dump is exact.
        auto at = [](const Json& v, int i) { return i < static_cast<int>(v.size()) ? v[i].get<float>() : 0.0f; };
        expected.push_back(at(walker["position"], axis) + static_cast<float>(steps) * at(mover["offset"], axis));
    }

    const Json& pulse = walker["children"][0]["components"][0];
    ASSERT_EQ(pulse["type"], "DemoPulse");
    // Both routines must be over when the dumps are taken, so the longer one sets the wait. With 3
    // seconds of moving and 2 of pulsing the script waits 3.1.
    const double wait = std::max(duration, pulse["duration"].get<double>()) + 0.1;

    ASSERT_EQ(lookout(headless(), "# the demo\nwait " + std::to_string(wait) + "\ndump object Walker\ndump object Walker/Hat\n"), 0)
        << read("err.txt");
    // Dumps come out in script order, one line each: first the walker, then its hat.
    std::istringstream lines(read("out.txt"));
    std::string walkerLine, hatLine;
    std::getline(lines, walkerLine);
    std::getline(lines, hatLine);
    const Json dump = Json::parse(walkerLine);
    EXPECT_EQ(dump["position"], expected);
    EXPECT_EQ(dump["components"][0]["fields"]["moved"], steps);
    EXPECT_EQ(Json::parse(hatLine)["scale"], pulse["to"]);  // the tween ended exactly at its target
    EXPECT_TRUE(fs::exists(dir_ / "data" / "lookout.log"));
}

TEST_F(ProcessTest, ABadScriptExitsTwoNamingTheLine) {
    // The good first line shows that the reported number is the failing line's own.
    EXPECT_EQ(lookout(headless(), "frames 1\nframes many\n"), 2);
    EXPECT_NE(read("err.txt").find("script line 2: \"frames many\""), std::string::npos) << read("err.txt");
}

TEST_F(ProcessTest, EveryWayOfEndingHasItsDocumentedExitCodeAndAMessage) {
    struct Case {
        std::string args;
        int code;
        const char* says;  // on stderr; nullptr: nothing to check
    };
    std::ofstream(dir_ / "one-frame.txt") << "frames 1\n";
    const std::string oneFrame = headless() + " --script '" + (dir_ / "one-frame.txt").string() + "'";
    // Code 2 goes with options or a script path that can't be used, code 1 with a well-formed
    // command line whose scene or asset folder isn't found. 1e400 is too large for a double, yet
    // the message must still quote it as typed.
    const std::vector<Case> cases = {
        {headless() + " --script '" + dir_.string() + "'", 2, "is a folder, not a file"},
        {headless() + " --script '" + (dir_ / "none.txt").string() + "'", 2, "cannot open script"},
        {"--no-such-option", 2, "--no-such-option"},
        {"--scene -1", 2, "--scene: Value -1 not in range 0 to 2147483647"},
        // With a one-frame script, so a build that takes the step ends at once instead of running on.
        {oneFrame + " --dt nan", 2, "--dt: Value nan is not a positive number of seconds"},
        {"--dt 1e400", 2, "--dt: Value 1e400 is not a positive number of seconds"},
        {"--dt 0", 2, "--dt: Value 0 is not a positive number of seconds"},
        {"--help", 0, nullptr},
        {"--headless --data-dir '" + (dir_ / "data").string() + "' --scene 99", 1, "no scene with build number 99"},
        {headless() + " --assets '" + (dir_ / "none").string() + "'", 1, "is not an asset folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        EXPECT_EQ(run(c.args), c.code) << read("err.txt");
        if (c.says) {
            EXPECT_NE(read("err.txt").find(c.says), std::string::npos) << read("err.txt");
        }
        // This holds for each case, --help included, so a usage text printed in full on stderr
        // would fail here.
        EXPECT_LT(read("err.txt").size(), 600u) << "a message a person can read";
    }
    // The folder "no-folder" is never made, so this file can't be created at all. /dev/full below
    // can be opened, but writes to it fail for lack of space, which tests the later step.
    const std::string unwritable = (dir_ / "no-folder" / "shot.png").string();
    EXPECT_EQ(lookout(headless(), "frames 1\nscreenshot " + unwritable + "\n"), 2);
    EXPECT_NE(read("err.txt").find("script line 2: \"screenshot " + unwritable + "\""), std::string::npos)
        << read("err.txt");
    EXPECT_EQ(lookout(headless(), "frames 1\nscreenshot /dev/full\n"), 2) << "a full disk is a failed write";
}

}  // namespace

namespace {

// --size sets the headless screen: the title's interface is scaled to it, and the dump gives where a button
// lies on it; a size that is no WIDTHxHEIGHT of whole numbers from 1 to 8192 is a bad command line.
TEST_F(ProcessTest, TheSizeOptionSetsTheScreenThatTheInterfaceFitsAndTheDumpMeasures) {
    struct Case {
        const char* size;  // nullptr: not given
        Json screenRect;   // of the title's start button, 300 x 110 at 90 below the centre
    };
    // The numbers fit a 1280 x 720 layout scaled by the smaller of the two ratios. For 800x600
    // that is min(0.625, 0.833) = 0.625: the width is 300 * 0.625 = 187.5, the left edge 400 -
    // 93.75 = 306.25, and the bottom edge 300 - 56.25 - 34.375 = 209.375. For 2560x1080 the height
    // decides, with 1.5.
    const std::vector<Case> cases = {
        {nullptr, Json::array({490.0, 215.0, 300.0, 110.0})},
        {"800x600", Json::array({306.25, 209.375, 187.5, 68.75})},
        {"2560x1080", Json::array({1055.0, 322.5, 450.0, 165.0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size ? c.size : "default");
        const std::string args = "--headless --data-dir '" + (dir_ / "data").string() + "' --scene 0" +
                                 (c.size ? std::string(" --size ") + c.size : "");
        ASSERT_EQ(lookout(args, "frames 2\ndump object Canvas/StartButton\n"), 0) << read("err.txt");
        EXPECT_EQ(Json::parse(read("out.txt"))["screenRect"], c.screenRect) << read("out.txt");
    }
    for (const char* bad : {"0x600", "800", "800x", "x600", "axb", "9000x600", "800x-600", "800x600x2"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(run(std::string("--headless --size '") + bad + "'"), 2);
        EXPECT_NE(read("err.txt").find("--size"), std::string::npos) << read("err.txt");
    }
}

TEST_F(ProcessTest, TheStageZeroScriptClearsTheStageFromTheCommandLine) {
    const std::string script = testing_support::readPlayScript(0);
    ASSERT_FALSE(script.empty());
    const std::string args = "--headless --data-dir '" + (dir_ / "data").string() + "'";  // from the title
    ASSERT_EQ(lookout(args, script), 0) << read("err.txt");

    std::istringstream lines(read("out.txt"));
    std::string managers, save;
    // The script's first output line is read just to step over it; the save is the second, so the
    // script's dumps must keep that order.
    std::getline(lines, managers);
    std::getline(lines, save);
    const Json saved = Json::parse(save);
    EXPECT_TRUE(saved["dataList"][0]["isFinish"]);
    EXPECT_EQ(saved["dataList"][0]["currentPart"], 4);
    EXPECT_EQ(saved["dataList"][0]["haveTarget"], Json::array({true, true, true, true, true}));
    // Records are indexed by stage: finishing stage 0 opens stage 1 and leaves stage 2 shut.
    EXPECT_TRUE(saved["dataList"][1]["isUnlock"]);
    EXPECT_FALSE(saved["dataList"][2]["isUnlock"]);
}

TEST_F(ProcessTest, QuittingThroughTheTitlesQuestionEndsTheRunWithExitZero) {
    const std::string args = "--headless --data-dir '" + (dir_ / "data").string() + "' --scene 0";
    // "dump save" prints a line even when there is no save file, so empty output proves that it
    // was not reached.
    ASSERT_EQ(lookout(args, "frames 5\nclick Canvas/Quit\nclick Canvas/Panels/DoubleCheck/Yes\ndump save\n"), 0)
        << read("err.txt");
    EXPECT_EQ(read("out.txt"), "") << "the lines after the quit do not run";
}

}  // namespace

namespace {

// Stage 1's and the puzzle stages' scripts, from a fresh save each: the stage finished and what it unlocks open.
TEST_F(ProcessTest, StageScriptsClearTheirStagesFromTheCommandLine) {
    const struct {
        int stage;
        std::vector<int> unlocked;
    } cases[] = {{1, {2}}, {2, {3, 10}}, {4, {5}}, {6, {7}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        // Without this the save of the stage before would carry over, and its finished and
        // unlocked records could satisfy checks that the present script should earn.
        fs::remove_all(dir_ / "data");
        const std::string script = testing_support::readPlayScript(c.stage);
        ASSERT_FALSE(script.empty());
        // A stage's scene has a build number one above the stage: stage 1 starts from scene 2.
        const std::string args =
            "--headless --data-dir '" + (dir_ / "data").string() + "' --scene " + std::to_string(c.stage + 1);
        ASSERT_EQ(lookout(args, script), 0) << read("err.txt");
        std::istringstream lines(read("out.txt"));
        std::string line, save;
        // A script may dump other things, or the save more than once; the last save line wins, as
        // it shows the final state.
        while (std::getline(lines, line))
            if (line.find("\"dataList\"") != std::string::npos) save = line;
        ASSERT_FALSE(save.empty()) << read("out.txt");
        const Json records = Json::parse(save)["dataList"];
        EXPECT_TRUE(records[c.stage]["isFinish"]);
        for (int next : c.unlocked) EXPECT_TRUE(records[next]["isUnlock"]) << "stage " << next;
    }
}

}  // namespace
