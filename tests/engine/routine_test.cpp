/*
 * Exercises coroutines that components start and the engine resumes as frames are stepped,
 * together with timed calls by name, work posted from other threads, and the clocks. Runner's
 * coroutines append to a log after their waits, so the log's content and order show what was
 * resumed and when. Time moves only through the steps a test makes, which makes every wait a
 * matter of counting frames.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/registry.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using testing_support::Recorder;

// Records how far its routines got.
class Runner : public Component {
public:
    std::vector<std::string> log;
    Routine waitScaled(double s) {
        log.push_back("begin");
        co_await waitSeconds(s);
        log.push_back("scaled done");
    }
    Routine waitReal(double s) {
        co_await waitRealSeconds(s);
        log.push_back("real done");
    }
    Routine twoFrames() {
        co_await nextFrame();
        log.push_back("frame 1");
        co_await nextFrame();
        log.push_back("frame 2");
    }
    Routine child() {
        co_await nextFrame();
        log.push_back("child");
    }
    // The parent stays suspended until the awaited child has ended, then goes on to log its own
    // entry.
    Routine parent() {
        co_await child();
        log.push_back("parent");
    }
    // The throw comes after a wait, so it happens while a frame resumes the routine and not inside
    // startRoutine().
    Routine failing() {
        co_await nextFrame();
        throw std::runtime_error("boom");
    }
};

class RoutineTest : public testing_support::EngineTest {
protected:
    // With shown false the object is hidden after the component is added but before any routine is
    // started.
    Runner& runner(bool shown = true) {
        GameObject& o = eng.createObject("R");
        auto& r = o.addComponent<Runner>();
        o.setActive(shown);
        return r;
    }
    static bool has(const Runner& r, const std::string& s) {
        return std::find(r.log.begin(), r.log.end(), s) != r.log.end();
    }
};

TEST_F(RoutineTest, RoutineRunsAtOnceToItsFirstWaitAndResumesOneFrameLater) {
    Runner& r = runner();
    r.startRoutine(r.twoFrames());
    EXPECT_TRUE(r.log.empty());
    eng.step(1.0 / 60);
    EXPECT_EQ(r.log, (std::vector<std::string>{"frame 1"}));
    eng.step(1.0 / 60);
    EXPECT_EQ(r.log, (std::vector<std::string>{"frame 1", "frame 2"}));
    EXPECT_EQ(eng.runningRoutines(), 0u);
}

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledWaitsButNotRealOnes) {
    struct Case {
        float scale;
        int frames;
        bool scaledDone, realDone;
    };
    // At 60 frames a second 31 frames make 0.517 s, past the 0.5 s waits, and 25 make 0.417 s,
    // short of them. At scale 0 even 600 frames, ten seconds, must not end the scaled wait.
    for (Case c : {Case{1, 31, true, true}, Case{0, 600, false, true}, Case{1, 25, false, false}}) {
        Runner& r = runner();
        eng.setTimeScale(c.scale);
        r.startRoutine(r.waitScaled(0.5));
        r.startRoutine(r.waitReal(0.5));
        frames(c.frames);
        EXPECT_EQ(has(r, "scaled done"), c.scaledDone) << c.scale << " " << c.frames;
        EXPECT_EQ(has(r, "real done"), c.realDone) << c.scale << " " << c.frames;
        // The frozen row leaves its scaled wait pending, so its object is destroyed before the
        // scale returns to 1; the step of zero length then runs a frame without advancing time.
        eng.destroy(r.gameObject());
        eng.setTimeScale(1);
        eng.step(0);
    }
}

TEST_F(RoutineTest, HidingStopsRoutinesButNotTasksDestroyEndsBoth) {
    Runner& r = runner();
    r.startRoutine(r.waitScaled(0.1));
    r.startTask(r.waitReal(0.1));
    r.gameObject().setActive(false);
    // Ten frames make 0.167 s, longer than both 0.1 s waits, so a missing entry is due to the
    // hiding and not to too little time.
    frames(10);
    EXPECT_FALSE(has(r, "scaled done"));
    EXPECT_TRUE(has(r, "real done"));

    Runner& s = runner();
    s.startTask(s.waitReal(0.1));
    eng.destroy(s.gameObject());
    frames(10);  // the frame is freed with its owner; nothing resumes into a destroyed component
    EXPECT_EQ(eng.runningRoutines(), 0u);
}

TEST_F(RoutineTest, StoppingThroughTheHandleAndStartingOnAHiddenObject) {
    Runner& r = runner();
    RoutineHandle h = r.startRoutine(r.waitScaled(0.1));
    r.stopRoutine(h);
    frames(10);
    EXPECT_FALSE(has(r, "scaled done"));
    // The caller's handle tests false once its routine has been stopped.
    EXPECT_FALSE(h);

    Runner& hidden = runner(false);
    // Starting on a hidden object is refused with an empty handle, not an exception.
    EXPECT_FALSE(hidden.startRoutine(hidden.twoFrames()));
    frames(3);
    EXPECT_TRUE(hidden.log.empty());
}

TEST_F(RoutineTest, AwaitedRoutineRunsToItsEndInsideTheParentAndAFailureEndsOnlyItsRoutine) {
    Runner& r = runner();
    r.startRoutine(r.parent());
    r.startRoutine(r.failing());
    r.startRoutine(r.twoFrames());
    frames(3);
    // All three start in the same frame, so "parent" standing before "frame 1" shows that it
    // resumes in the very frame its child ends. The routine that throws between them does not keep
    // the later one from running.
    EXPECT_EQ(r.log, (std::vector<std::string>{"child", "parent", "frame 1", "frame 2"}));
    EXPECT_EQ(eng.runningRoutines(), 0u);
}

TEST_F(RoutineTest, InvokeRepeatingCallsByNameAtScaledIntervalsUntilCancelled) {
    GameObject& o = eng.createObject("I");
    auto& rec = o.addComponent<Recorder>();
    rec.invokeRepeating("Ping", 0.5f, 0.25f);
    frames(30);  // 0.5 s
    EXPECT_EQ(rec.calls, 1);
    eng.setTimeScale(0);
    frames(60);
    EXPECT_EQ(rec.calls, 1);
    eng.setTimeScale(1);
    frames(30);
    // Scaled time went from 0.5 s to 1.0 s, adding the calls due at 0.75 s and 1.0 s; the 60
    // frozen frames added none.
    EXPECT_EQ(rec.calls, 3);
    rec.cancelInvoke("Ping");
    frames(60);
    EXPECT_EQ(rec.calls, 3);
}

TEST_F(RoutineTest, WorkPostedFromAnotherThreadRunsOnTheMainThreadNextFrame) {
    std::thread::id ranOn;
    std::thread worker([&] { eng.mainThread().post([&] { ranOn = std::this_thread::get_id(); }); });
    // Joining first guarantees that the work is queued before the step below, and that ranOn is
    // read without a race.
    worker.join();
    // A default-constructed id stands for no thread: the work has not run yet.
    EXPECT_EQ(ranOn, std::thread::id());
    eng.step(1.0 / 60);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(RoutineTest, ClocksAdvanceScaledAndUnscaled) {
    eng.setTimeScale(0.5f);
    frames(60);
    EXPECT_NEAR(eng.time().time, 0.5, 1e-4);
    EXPECT_NEAR(eng.time().unscaledTime, 1.0, 1e-4);
    // This clock too must follow the stepped time, as the test does not really wait a second.
    EXPECT_NEAR(eng.time().realtimeSinceStartup, 1.0, 1e-4);
    EXPECT_NEAR(eng.time().deltaTime, 0.5f / 60, 1e-6);
    EXPECT_NEAR(eng.time().unscaledDeltaTime, 1.0f / 60, 1e-6);
}

}  // namespace
}  // namespace engine
