/*
 * Feeds small hand-written JSON files to the engine's real loaders and checks what becomes of bad
 * values. The fixture writes each file into a temporary directory and hands back its path, which
 * goes straight to a loader. For a scene, the outcome is read from the thrown LoadError's text;
 * for settings, from the returned struct together with log lines caught by a temporary sink.
 */
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <fstream>

#include "engine/core/loader.h"
#include "engine/platform/desktop_host.h"
#include "engine/platform/desktop_login.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace {

// GoogleTest builds a new fixture for each test, and the destructor also runs after a failed
// assertion, so the directory goes with the test.
class ContentLimitsTest : public testing_support::EngineTest {
protected:
    ContentLimitsTest() : dir_(testing_support::makeTempDir("lookout-limits")) {}
    ~ContentLimitsTest() override { std::filesystem::remove_all(dir_); }
    std::string write(const std::string& name, const std::string& text) const {
        const std::string path = (dir_ / name).string();
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // a loader opens the path.
        std::ofstream(path) << text;
        return path;
    }
    std::filesystem::path dir_;
};

// A stage's own numbers out of their range are load errors naming the file, the object and the field.
TEST_F(ContentLimitsTest, StageNumbersAndTimingsOutOfRangeAreRefusedAtLoad) {
    struct Case {
        const char* what;
        const char* component;  // type and fields of one component on object "Managers"
        // Every one of these must occur in the error text, not just one.
        std::vector<std::string> mentions;
    };
    const std::vector<Case> cases = {
        {"a stage number of 13", R"("type":"SceneData","index":13)", {"SceneData.index", "a stage number from 0 to 12"}},
        {"a negative stage number", R"("type":"SceneData","index":-1)", {"SceneData.index", "-1"}},
        {"a run of -1e18 seconds", R"("type":"MiniGame_findDog","stageTime":-1e18)", {"stageTime", "seconds from 0"}},
        {"a pop-up interval of a billion seconds", R"("type":"ShowHide","activationInterval":1e9)",
         {"activationInterval", "seconds from 0"}},
        {"a negative count-down", R"("type":"OnlyCountDown","countTime":-3)", {"countTime"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case text is spliced between the braces of one component, so it must be bare
        // comma-separated fields. The first case gives
        // {"objects":[{"name":"Managers","components":[{"type":"SceneData","index":13}]}]}.
        const std::string file = write("scene.json", std::string(R"({"objects":[{"name":"Managers","components":[{)") +
                                                         c.component + "}]}]}");
        engine::Scene scene(eng, 5, "bad");
        try {
            engine::loadSceneFile(file, scene);
            // Reached only when nothing was thrown; a non-fatal failure lets the remaining cases
            // run.
            ADD_FAILURE() << "loaded";
        } catch (const engine::LoadError& e) {
            const std::string msg = e.what();
            EXPECT_NE(msg.find(file), std::string::npos) << msg;
            EXPECT_NE(msg.find("'Managers'"), std::string::npos) << msg;
            for (const std::string& m : c.mentions) EXPECT_NE(msg.find(m), std::string::npos) << msg;
        }
    }
}

// In a settings file each key stands alone: a bad one is logged by name and keeps its default.
TEST_F(ContentLimitsTest, ASettingsFileKeepsEveryKeyThatReads) {
    auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(32);
    spdlog::default_logger()->sinks().push_back(sink);
    const engine::DesktopHostSettings defaults;
    // The repeated loadSeconds is reported, yet its last value, 3.5, is the one kept. The 1e9 for
    // adSeconds is a valid number but outside the accepted seconds.
    const engine::DesktopHostSettings host = engine::loadDesktopHostSettings(write("host.json", R"({
        "answer": "no-fill", "initSeconds": "soon", "loadSeconds": 2.5, "loadSeconds": 3.5,
        "slowLoadSeconds": -4, "adSeconds": 1e9})"));
    // 1e400 is beyond what a double can hold (about 1.8e308), and the test demands that the keys
    // before it are still read.
    const engine::DesktopLoginSettings login = engine::loadDesktopLoginSettings(
        write("login.json", R"({"answer": "cancel", "name": 7, "unionId": "u-1", "loggedInAtStart": 1e400})"));
    // Removes the last sink, so this must stay paired with the push above, with no other sink
    // added in between.
    spdlog::default_logger()->sinks().pop_back();
    std::string log;
    for (const std::string& line : sink->last_formatted()) log += line;

    EXPECT_EQ(host.answer, engine::AdAnswer::NoFill);
    EXPECT_EQ(host.initSeconds, defaults.initSeconds);
    EXPECT_EQ(host.loadSeconds, 3.5);
    EXPECT_EQ(host.slowLoadSeconds, defaults.slowLoadSeconds);
    EXPECT_EQ(host.adSeconds, defaults.adSeconds);
    EXPECT_EQ(login.answer, engine::LoginAnswer::Cancel);
    EXPECT_EQ(login.account.unionId, "u-1");
    EXPECT_EQ(login.account.name, engine::DesktopLoginSettings{}.account.name);
    EXPECT_FALSE(login.loggedInAtStart);
    for (const char* part : {"\"initSeconds\" should be a number but is string", "\"loadSeconds\" appears twice",
                             "\"slowLoadSeconds\" should be seconds from 0 to 3600", "\"adSeconds\" should be seconds",
                             "\"name\" should be a string", "\"loggedInAtStart\" is a number too large",
                             "host.json", "login.json"})
        EXPECT_NE(log.find(part), std::string::npos) << part << " in " << log;
}

}  // namespace
