// Lifecycle calls that change the list of roots while it is walked, and scene changes asked for in the
// middle of a frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/physics/log_capture.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using testing_support::journal;
using testing_support::Recorder;

// What the shuffler does, and in which of its calls.
struct Shuffle {
    std::string when;
    std::string action;
};
Shuffle& shuffle() {
    static Shuffle s;
    return s;
}

class RootShuffler : public Component {
protected:
    void onWake() override { act("wake"); }
    void onShow() override { act("show"); }
    void onStart() override { act("start"); }

private:
    void act(const std::string& when) {
        if (done_ || shuffle().when != when) return;
        done_ = true;
        const std::string& action = shuffle().action;
        if (action == "move") {
            engine().markPersistent(gameObject());
        } else if (action == "add") {
            GameObject& added = engine().createObject("Added");
            added.setActive(false);  // so the recorder has its label before it wakes
            added.addComponent<Recorder>().label = "Added";
            added.setActive(true);
        } else if (action == "destroy") {
            engine().destroy(gameObject());
        }
    }
    bool done_ = false;
};

// Asks for a scene change from its step.
class SceneSwitcher : public Component {
public:
    std::string how;

protected:
    void onStep() override {
        if (how == "loadSceneNow") engine().loadSceneNow(1);
        if (how == "newScene") engine().newScene("from a step");
    }
};

int count(const std::string& entry) { return static_cast<int>(std::count(journal().begin(), journal().end(), entry)); }
std::ptrdiff_t at(const std::string& entry) {
    return std::find(journal().begin(), journal().end(), entry) - journal().begin();
}

class RootWalkTest : public testing_support::EngineTest {
protected:
    RootWalkTest() : EngineTest("roots") {}
    ~RootWalkTest() override {
        eng.newScene();
        for (auto& root : eng.persistentScene().roots()) eng.destroy(*root);
        eng.step(0);
    }
};

TEST_F(RootWalkTest, EveryRootIsWokenShownAndStartedWhateverAWakeShowOrStartDoesToTheRootList) {
    for (const char* when : {"wake", "show", "start"}) {
        for (const char* action : {"move", "add", "destroy"}) {
            SCOPED_TRACE(std::string(action) + " in " + when);
            shuffle() = {when, action};
            journal().clear();
            eng.loadSceneNow(0);
            eng.step(1.0 / 60);
            eng.step(1.0 / 60);
            std::vector<std::string> labels = {"A", "B", "B1"};
            if (shuffle().action == "add") labels.push_back("Added");
            for (const std::string& l : labels) {
                EXPECT_EQ(count(l + ":wake"), 1) << l;
                EXPECT_EQ(count(l + ":show"), 1) << l;
                EXPECT_EQ(count(l + ":start"), 1) << l;
                EXPECT_EQ(count(l + ":step"), 2) << l;
            }
            for (auto& root : eng.persistentScene().roots()) eng.destroy(*root);
            eng.step(0);
        }
    }
}

class MidFrameSceneChangeTest : public testing_support::EngineTest {
protected:
    // A switcher first, then a recorder that steps after it in the same frame.
    void build(const std::string& how) {
        eng.newScene("code");
        eng.createObject("Switcher").addComponent<SceneSwitcher>().how = how;
        eng.createObject("After").addComponent<Recorder>().label = "After";
        eng.step(1.0 / 60);  // starts; the first steps already ask
    }
};

TEST_F(MidFrameSceneChangeTest, LoadSceneNowFromAStepWaitsForTheEndOfTheFrame) {
    testing_support::LogCapture log;
    shuffle() = {};
    build("loadSceneNow");
    // The recorder still stepped in that frame, and only then was torn down with the old scene.
    ASSERT_LT(at("After:step"), at("After:destroy"));
    EXPECT_EQ(eng.activeScene().buildIndex(), 1);
    EXPECT_NE(eng.find("D"), nullptr);
    EXPECT_EQ(eng.find("After"), nullptr);
    EXPECT_NE(log.text().find("in the middle of a frame"), std::string::npos) << log.text();
}

// A backend draws after each step: the step that makes an async load's scene active has already started
// and stepped it, so no frame shows the scene as its file left it.
TEST_F(MidFrameSceneChangeTest, AnAsyncLoadIsStartedAndSteppedInTheFrameItTakesOver) {
    eng.newScene("code");
    std::shared_ptr<SceneLoad> load = eng.loadSceneAsync(1);
    load->allowActivation = false;
    for (int i = 0; i < 5; ++i) eng.step(1.0 / 60);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_EQ(eng.activeScene().name(), "code");  // held back
    journal().clear();
    load->allowActivation = true;
    eng.step(1.0 / 60);
    ASSERT_TRUE(load->isDone);
    EXPECT_EQ(eng.activeScene().buildIndex(), 1);
    EXPECT_EQ(journal(), (std::vector<std::string>{"D:wake", "D:show", "D:start", "D:step"}));
}

// The scene is read at the end of the frame it is asked in, then waits showAfter seconds from then: with
// 0.1 s at 60 frames a second it takes over at the start of the sixth frame after, not a frame later.
TEST_F(MidFrameSceneChangeTest, AnAsyncLoadWaitsItsShowAfterFromWhenItWasReady) {
    eng.newScene("code");
    std::shared_ptr<SceneLoad> load = eng.loadSceneAsync(1);
    load->showAfter = 0.1;
    eng.step(1.0 / 60);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    int frames = 0;
    while (!load->isDone && frames < 20) {
        eng.step(1.0 / 60);
        ++frames;
    }
    EXPECT_EQ(frames, 6);
    EXPECT_EQ(eng.activeScene().buildIndex(), 1);
}

TEST_F(MidFrameSceneChangeTest, NewSceneFromAStepIsRefusedWithALogLine) {
    testing_support::LogCapture log;
    build("newScene");
    eng.step(1.0 / 60);
    EXPECT_EQ(eng.activeScene().name(), "code");
    EXPECT_EQ(count("After:step"), 2);
    EXPECT_EQ(count("After:destroy"), 0);
    EXPECT_NE(log.text().find("newScene in the middle of a frame"), std::string::npos) << log.text();
}

}  // namespace
}  // namespace engine

using engine::RootShuffler;
using engine::SceneSwitcher;
ENGINE_REGISTER(RootShuffler) {}
ENGINE_REGISTER(SceneSwitcher) { type.field("how", &SceneSwitcher::how); }
