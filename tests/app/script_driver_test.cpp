/*
 * Runs whole scripts through a ScriptDriver inside the test process and checks the result code,
 * the messages, the dumps and the engine's state. The script's commands move the engine through a
 * Runner on the headless backend, so time is virtual and frame counts are exact. Scene 0 serves
 * most tests; those about input load scene 2, which has a camera, a button and an InputProbe that
 * records the touches it sees. The engine and clock carry on from one run() to the next within a
 * test, while the output streams start empty.
 */
#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/json_text.h"
#include "game/state/DataSaveManager.h"
#include "app/demo/demo_mover.h"
#include "app/runner.h"
#include "app/script_driver.h"
#include "engine/backends/headless/headless_backend.h"
#include "engine/base/log.h"
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace app {
namespace {

using engine::Json;

class ScriptDriverTest : public testing_support::EngineTest {
protected:
    ScriptDriverTest() : EngineTest("app") {
        dir_ = testing_support::makeTempDir("lookout-driver");
        std::string error;
        data_ = DataFolder::open(dir_.string(), error);
        // Loading runs no frame, so the frame count is still 0 when a test begins; several tests
        // compare it with exact numbers.
        eng.loadSceneNow(0);
    }
    ~ScriptDriverTest() override { std::filesystem::remove_all(dir_); }

    int run(const std::string& script) {
        out.str({});
        err.str({});
        std::istringstream in(script);
        // The driver is new for each script, so line numbers start again at 1, but it works on the
        // same runner and engine as the last one.
        ScriptDriver driver(runner, *data_, out, err);
        return driver.run(in);
    }
    // Each dump is one line of JSON.
    std::vector<Json> dumps() const {
        // Parsing throws on a line that isn't JSON, so this suits scripts whose dumps all succeed.
        // The plain sentence that "dump save" prints when there is no file would not pass.
        std::vector<Json> all;
        std::istringstream lines(out.str());
        for (std::string l; std::getline(lines, l);) all.push_back(Json::parse(l));
        return all;
    }
    // The path must name an object that carries a DemoMover, as both pointers are followed
    // unchecked.
    const DemoMover& mover(const char* path) { return *eng.find(path)->getComponent<DemoMover>(); }

    std::filesystem::path dir_;
    std::optional<DataFolder> data_;
    engine::HeadlessBackend backend;
    Runner runner{backend, eng};
    std::ostringstream out, err;
};

TEST_F(ScriptDriverTest, BadLinesStopTheScriptNamingTheLineAndItsText) {
    struct Case {
        std::string script;
        std::string message;  // the whole first line of stderr
    };
    const std::vector<Case> cases = {
        {"frames 1\n\n# note\njump\nframes 1\n", "script line 4: \"jump\": unknown command 'jump'"},
        {"wait soon\r\n", "script line 1: \"wait soon\": expected a number of seconds, 0 or more"},
        {"frames 1\ndump object Runner/Nope\n", "script line 2: \"dump object Runner/Nope\": no object at path 'Runner/Nope'"},
        {"tap-object Ghost\n", "script line 1: \"tap-object Ghost\": no object at path 'Ghost'"},
        {"click Ghost\n", "script line 1: \"click Ghost\": no object at path 'Ghost'"},
        {"load 7\n", "script line 1: \"load 7\": no scene with build number 7 in Scenes/build.json"},
        {"tap 0 0\n", "script line 1: \"tap 0 0\": there is no shown camera tagged \"MainCamera\" to tap through"},
        {"click Runner\n", "script line 1: \"click Runner\": 'Runner' is not a shown interface element"},
        {"key Bogus\n", "script line 1: \"key Bogus\": unknown key 'Bogus'"},
        {"screenshot /no/such/folder/a.png\n",
         "script line 1: \"screenshot /no/such/folder/a.png\": cannot write /no/such/folder/a.png (see the log)"},
    };
    for (const Case& c : cases) {
        // Frames run by one case would otherwise leave their mark on the scene that the next one
        // starts from.
        eng.loadSceneNow(0);
        EXPECT_EQ(run(c.script), ScriptDriver::kBadScript) << c.script;
        const std::string first = err.str().substr(0, err.str().find('\n'));
        EXPECT_EQ(first, c.message) << c.script;
    }
}

// Records what the input model reports each frame, as a game component would see it.
class InputProbe : public engine::Component {
public:
    std::vector<engine::Vec2> touchesBegan;  // world points through the main camera
    std::vector<std::vector<engine::Touch>> touchFrames;  // the touches of every frame that had any
    int escapes = 0;

protected:
    // A frame without touches adds nothing, so touchFrames is a run of touched frames and its
    // index is no frame number. Just finger 0 in its Began phase gives a world point, so a tap
    // adds one however long it lasts, and a second finger adds none. The main camera is followed
    // unchecked, so a scene with this probe and touches needs one.
    void onStep() override {
        auto& input = engine().service<engine::Input>();
        if (input.touchCount() > 0) touchFrames.push_back(input.touches());
        if (input.wasKeyPressed("Escape")) ++escapes;
        if (input.touchCount() > 0 && input.touch(0).phase == engine::TouchPhase::Began) {
            const engine::Vec2 p = input.touch(0).position;
            touchesBegan.push_back(engine::Camera::main(engine())->screenToWorldPoint({p.x, p.y, 0}).xy());
        }
    }
};

TEST_F(ScriptDriverTest, TapsClicksAndKeysGoThroughTheInputModelAndTheEventSystem) {
    // Scene 0 has no main camera, and a tap there is an error, as the "tap 0 0" case above shows.
    eng.loadSceneNow(2);
    EXPECT_EQ(run("frames 1\ntap 4.5 -2\ntap-object Probe\nclick Canvas/Button\nkey Escape\n"), ScriptDriver::kDone)
        << err.str();
    const auto& probe = *eng.find("Probe")->getComponent<InputProbe>();
    // The two taps come first, in script order; the click that follows may add a touch of its own,
    // hence "at least".
    ASSERT_GE(probe.touchesBegan.size(), 2u);
    EXPECT_NEAR(probe.touchesBegan[0].x, 4.5f, 1e-3);
    EXPECT_NEAR(probe.touchesBegan[0].y, -2.0f, 1e-3);
    EXPECT_NEAR(probe.touchesBegan[1].x, 0.0f, 1e-3);  // the probe stands at the origin
    // Exactly one: neither of the taps before it may set off the button.
    EXPECT_EQ(eng.find("Probe")->getComponent<testing_support::Recorder>()->calls, 1);  // the button's click
    EXPECT_EQ(probe.escapes, 1);
}

// A drag is one finger landing, moving a step each frame and lifting where it ends; a pinch is two fingers
// on a line through the point, their distance growing (or shrinking) by the factor.
TEST_F(ScriptDriverTest, DragAndPinchMoveFingersThroughTheInputModelFrameByFrame) {
    eng.loadSceneNow(2);
    auto& probe = *eng.find("Probe")->getComponent<InputProbe>();
    ASSERT_EQ(run("drag 100 200 400 260 0.25\n"), ScriptDriver::kDone) << err.str();
    const auto& drag = probe.touchFrames;
    ASSERT_GE(drag.size(), 10u);  // a quarter second at 60 frames a second, plus landing and lifting
    EXPECT_EQ(drag.front()[0].phase, engine::TouchPhase::Began);
    EXPECT_EQ(drag.front()[0].position, (engine::Vec2{100, 200}));
    EXPECT_EQ(drag.back()[0].phase, engine::TouchPhase::Ended);
    EXPECT_EQ(drag.back()[0].position, (engine::Vec2{400, 260}));
    float lastX = 100;
    int moved = 0;
    // The first and last frames are checked above by phase, so the loop takes those between. There
    // x may stand still but never go back, and one finger stays down throughout. Going from 100 to
    // 400 in about 15 frames makes roughly 20 pixels a frame.
    for (size_t i = 1; i + 1 < drag.size(); ++i) {
        ASSERT_EQ(drag[i].size(), 1u);
        EXPECT_GE(drag[i][0].position.x, lastX);
        moved += drag[i][0].phase == engine::TouchPhase::Moved;
        lastX = drag[i][0].position.x;
    }
    EXPECT_GE(moved, 10);

    // The probe keeps the drag's frames, and front() below would otherwise still be the drag's
    // landing.
    probe.touchFrames.clear();
    ASSERT_EQ(run("pinch 640 360 1.5\n"), ScriptDriver::kDone) << err.str();
    const auto& pinch = probe.touchFrames;
    ASSERT_GE(pinch.size(), 3u);
    // at() throws when a frame has fewer than two touches, so a missing finger fails the test
    // instead of reading past the end.
    auto span = [](const std::vector<engine::Touch>& t) { return (t.at(1).position - t.at(0).position).length(); };
    // The fingers land 100 to either side of the point, at x 540 and 740, and end at 490 and 790:
    // 200 * 1.5 = 300. Their midpoint stays at 640.
    EXPECT_FLOAT_EQ(span(pinch.front()), 200);
    EXPECT_FLOAT_EQ(span(pinch.back()), 300);
    EXPECT_EQ(pinch.back()[0].phase, engine::TouchPhase::Ended);
    EXPECT_EQ(pinch.back()[1].phase, engine::TouchPhase::Ended);
    EXPECT_EQ((pinch.back()[0].position + pinch.back()[1].position) * 0.5f, (engine::Vec2{640, 360}));
}

// No finger reaches past the screen's edge, so neither does a script: the line fails and nothing is touched.
TEST_F(ScriptDriverTest, PointsOffTheScreenAreRefusedWithTheLine) {
    eng.loadSceneNow(2);
    const engine::ScreenInfo& screen = eng.service<engine::Input>().screen();
    const std::string w = std::to_string(screen.width), h = std::to_string(screen.height);
    struct Case {
        std::string line;
        const char* says;
    };
    // Points run from 0 to one less than the size, so x equal to the width is already off the
    // screen. For "pinch 50 360 1.5" the left finger would land at 50 - 100 = -50. For "pinch 640
    // 360 100" both fingers land on the screen and it is the end of the movement that leaves it.
    const std::vector<Case> cases = {
        {"tap 1000 0", "lies at screen point"},
        {"tap-object FarAway", "world point (100, 0) lies at screen point"},
        {"drag 100 200 " + w + " 260", "the drag touches screen point"},
        {"drag -1 200 100 200", "the drag touches screen point (-1, 200)"},
        {"drag 100 200 100 " + h + ".5", "the drag touches"},
        {"pinch 50 360 1.5", "a finger of the pinch touches screen point (-50, 360)"},
        {"pinch 640 360 100", "a finger of the pinch touches"},
    };
    auto& probe = *eng.find("Probe")->getComponent<InputProbe>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(run(c.line + "\n"), ScriptDriver::kBadScript);
        // rfind with position 0 looks at the very start, so the message must begin with this text.
        EXPECT_EQ(err.str().rfind("script line 1: \"" + c.line + "\": ", 0), 0u) << err.str();
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("off the " + w + " x " + h + " screen"), std::string::npos) << err.str();
    }
    // The wide pinch could have landed its fingers before going wrong. An empty record shows that
    // the whole movement is checked before the first touch.
    EXPECT_TRUE(probe.touchFrames.empty());
    // The corner and the last column are still on the screen, which marks the limit from the
    // accepted side.
    EXPECT_EQ(run("drag 0 0 " + std::to_string(screen.width - 1) + " 10 0.1\n"), ScriptDriver::kDone) << err.str();
}

// The last bytes of a PNG are written when the file is closed: a full disk fails there and must not pass.
TEST_F(ScriptDriverTest, AScreenshotOntoAFullDiskFails) {
    EXPECT_EQ(run("frames 1\nscreenshot /dev/full\n"), ScriptDriver::kBadScript);
    EXPECT_NE(err.str().find("script line 2: \"screenshot /dev/full\": cannot write /dev/full"), std::string::npos)
        << err.str();
}

TEST_F(ScriptDriverTest, NothingAfterTheBadLineRuns) {
    EXPECT_EQ(run("frames 3\nnonsense\nframes 50\n"), ScriptDriver::kBadScript);
    // The count is 3, not 0 or 53: a script isn't refused as a whole beforehand, and the frames
    // before the bad line stay done.
    EXPECT_EQ(eng.time().frameCount, 3u);
}

TEST_F(ScriptDriverTest, TheEndOfTheScriptExitsZero) {
    EXPECT_EQ(run(""), ScriptDriver::kDone);
    EXPECT_EQ(run("# only a comment\n\nframes 2"), ScriptDriver::kDone);  // no newline at the end
    EXPECT_EQ(eng.time().frameCount, 2u);
    EXPECT_EQ(err.str(), "");
}

TEST_F(ScriptDriverTest, DumpObjectShowsTheRoutinesEffectAsItProgresses) {
    const DemoMover& m = mover("Runner");
    const engine::Vec3 start = eng.find("Runner")->transform().position();
    // Starts run in the first frame, so each move lands one frame after a multiple of the interval.
    std::ostringstream script;
    // Runner has an interval of 0.25 and 3 steps, so the first wait is 0.375 seconds, halfway
    // between the first and second moves. The second adds 0.25 * 4 = 1 second, well past the third
    // move, to show that the routine stops by itself.
    script << "dump object Runner\n"
           << "wait " << m.interval * 1.5 << "\ndump object Runner\ndump object Runner/Flag\n"
           << "wait " << m.interval * (m.steps + 1) << "\ndump object Runner\ndump object Parked\n";
    ASSERT_EQ(run(script.str()), ScriptDriver::kDone) << err.str();
    const std::vector<Json> d = dumps();
    ASSERT_EQ(d.size(), 5u);

    // The expected position after a number of moves. With an offset of [0, 2, 0], one move raises
    // y by 2 and three raise it by 6.
    auto at = [&](int moves) {
        const engine::Vec3 p = start + m.offset * static_cast<float>(moves);
        return Json::array({p.x, p.y, p.z});
    };
    EXPECT_EQ(d[0]["position"], at(0));
    EXPECT_EQ(d[0]["components"][0]["fields"]["moved"], 0);
    EXPECT_EQ(d[1]["position"], at(1));
    EXPECT_EQ(d[1]["components"][0]["fields"]["moved"], 1);
    EXPECT_EQ(d[2]["path"], "Runner/Flag");
    // No frame runs between the dumps of Runner and its flag, so both show the state after one
    // move.
    EXPECT_EQ(d[2]["position"][1], at(1)[1].get<float>() + 1);  // a child follows its parent
    EXPECT_EQ(d[2]["scale"], Json::array({2, 3, 1}));
    EXPECT_EQ(d[3]["position"], at(m.steps));
    EXPECT_EQ(d[3]["components"][0]["fields"]["moved"], m.steps);

    // An inactive object is dumped as it stands: not shown, never started, not moved.
    EXPECT_EQ(d[4]["activeSelf"], false);
    EXPECT_EQ(d[4]["activeInHierarchy"], false);
    EXPECT_EQ(d[4]["position"], Json::array({5, 0, 0}));
    EXPECT_EQ(d[4]["components"][0]["fields"]["moved"], 0);
}

TEST_F(ScriptDriverTest, DumpObjectListsEveryComponentWithItsTypeEnabledFlagAndFields) {
    eng.find("Runner")->getComponent<DemoMover>()->setEnabled(false);
    ASSERT_EQ(run("dump object Runner\n"), ScriptDriver::kDone);
    const Json c = dumps().at(0)["components"].at(0);
    EXPECT_EQ(c["type"], "DemoMover");
    EXPECT_EQ(c["enabled"], false);
    // The whole fields object is compared, so a field added to DemoMover's dump, or a changed
    // number in scene 0, has to be entered here too.
    EXPECT_EQ(c["fields"], Json::parse(R"({"offset": [0, 2, 0], "interval": 0.25, "steps": 3, "moved": 0})"));
}

TEST_F(ScriptDriverTest, WaitCountsTheVirtualClockSoALongRealTimeWaitIsOnlyFrames) {
    const double start = runner.clock();
    ASSERT_EQ(run("wait 8.9\n"), ScriptDriver::kDone);
    const double waited = runner.clock() - start;
    // Waiting goes by whole frames, so it may run over, but by less than one step. At 60 frames a
    // second 8.9 seconds is 534 frames; the small slack takes up rounding in the clock.
    EXPECT_GE(waited, 8.9 - 1e-6);
    EXPECT_LT(waited, 8.9 + backend.frameStep());
    // The quotient can come out a hair under a whole number, and a plain cast would then lose a
    // frame.
    EXPECT_EQ(eng.time().frameCount, static_cast<uint64_t>(std::llround(waited / backend.frameStep())));
    EXPECT_NEAR(eng.time().realtimeSinceStartup, runner.clock(), 1e-9);  // the engine sees the same clock
}

TEST_F(ScriptDriverTest, WaitZeroRunsNoFrame) {
    ASSERT_EQ(run("wait 0\n"), ScriptDriver::kDone);
    EXPECT_EQ(eng.time().frameCount, 0u);
}

TEST_F(ScriptDriverTest, LoadSwitchesTheSceneForTheLinesAfterIt) {
    EXPECT_EQ(run("load 1\ndump object Runner\n"), ScriptDriver::kBadScript);
    EXPECT_EQ(eng.activeScene().buildIndex(), 1);
    EXPECT_NE(err.str().find("script line 2:"), std::string::npos);
}

TEST_F(ScriptDriverTest, DumpSaveSaysSoWhenThereIsNoFileAndPrintsItWhenThereIs) {
    // Having no save yet is a normal state, so the script goes on and the dump says where it
    // looked.
    ASSERT_EQ(run("dump save\n"), ScriptDriver::kDone);
    EXPECT_EQ(out.str(), "no save file at " + DataSaveManager::savePath().string() + "\n");

    std::ofstream(DataSaveManager::savePath()) << R"({ "musicVolume": 0.5,
        "stages": [ {"unlocked": true} ] })";
    ASSERT_EQ(run("dump save\n"), ScriptDriver::kDone);
    // Both sides are parsed before they are compared, so line breaks and spacing in the file don't
    // matter.
    EXPECT_EQ(Json::parse(out.str()), Json::parse(R"({"musicVolume": 0.5, "stages": [{"unlocked": true}]})"));

    std::ofstream(DataSaveManager::savePath()) << "{ torn";
    // A damaged save is reported in the output, not as a script error, so the result is still
    // kDone.
    ASSERT_EQ(run("dump save\n"), ScriptDriver::kDone);
    EXPECT_NE(out.str().find("is not valid JSON"), std::string::npos) << out.str();
}

TEST_F(ScriptDriverTest, LogWritesTheRestOfTheLineToTheEngineLog) {
    std::ostringstream logged;
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_st>(logged);
    // The pattern leaves the bare message, without time or level, so the text can be compared
    // exactly.
    sink->set_pattern("%v");
    engine::log().sinks().push_back(sink);
    // The code is kept and checked later because the sink writes to a local stream: it must be
    // taken off the shared log before this test returns, or later messages would go to a stream
    // that is gone.
    const int code = run("log  the door is open  \n");
    engine::log().flush();
    std::erase(engine::log().sinks(), sink);
    EXPECT_EQ(code, ScriptDriver::kDone);
    EXPECT_EQ(logged.str(), "the door is open\n");
}

TEST_F(ScriptDriverTest, AQuitAskedByTheGameEndsTheScriptWithoutAFault) {
    // With the quit pending, "frames 10" runs no frame and "nonsense" is never reached, as it
    // would have given kBadScript.
    backend.requestQuit();
    EXPECT_EQ(run("frames 10\nnonsense\n"), ScriptDriver::kDone);
    EXPECT_EQ(eng.time().frameCount, 0u);
}

}  // namespace
}  // namespace app

using app::InputProbe;
// Scene 2 places the probe by this registered name. The registration stands outside the
// namespaces, so the using line above brings the class into reach.
ENGINE_REGISTER(InputProbe) {}
