/*
 * Steps an Animator through the controller in Anim/dog.json with chosen frame lengths and checks
 * its state, clock, events and animated values. Clip events reach two components on the same
 * object: a Recorder, which writes to a journal shared by the whole program and counts calls, and
 * a Hider, which switches the object off. Because the journal and the counters carry over between
 * passes, the loops restart the state and clear them before they step any frames. Times are sums
 * of frame steps, so most comparisons allow a small tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

// Hides its own object when an animation event calls it, as the game's hide animations end.
class Hider : public Component {
public:
    // Shows whether the event has come yet; the test that uses it sets it back to 0 between
    // passes.
    int hidden = 0;
    void HideSelf() {
        ++hidden;
        gameObject().setActive(false);
    }
};

using testing_support::journal;
using testing_support::Recorder;

class AnimatorTest : public testing_support::EngineTest {
protected:
    AnimatorTest() : EngineTest("render") {
        dog = &eng.createObject("Dog");
        // The object stays inactive until its components, controller and Face child are all in
        // place, so the animator first wakes with everything its tracks refer to. The journal is
        // cleared last, which drops whatever the activation logged.
        dog->setActive(false);
        recorder = &dog->addComponent<Recorder>();
        recorder->label = "dog";
        anim = &dog->addComponent<Animator>();
        anim->controller = AssetRef<AnimatorController>("Anim/dog.json");
        face = &eng.createObject("Face", dog);
        faceRenderer = &face->addComponent<SpriteRenderer>();
        dog->setActive(true);
        journal().clear();
    }
    // Counts exact entries, so it relies on the label "dog" given to the recorder.
    long pings() const { return std::count(journal().begin(), journal().end(), "dog:ping"); }

    GameObject* dog;
    GameObject* face;
    Recorder* recorder;
    Animator* anim;
    SpriteRenderer* faceRenderer;
};

TEST_F(AnimatorTest, IntegerParametersDriveTransitions) {
    struct Case {
        const char* parameter;
        int value;
        const char* expected;
    };
    const Case cases[] = {
        {"hidden", 0, "show"}, {"hidden", 1, "hide"}, {"hidden", 2, "show"}, {"mood", 2, "show"},
        {"mood", 3, "happy"},  {"mood", 0, "show"},   {"mood", -1, "sad"},
    };
    for (const Case& c : cases) {
        // Restarting the state and zeroing both parameters makes the rows independent. Otherwise
        // the happy reached by mood 3 would still be running when the mood 0 row begins.
        anim->playFromStart("show");
        anim->setInteger("hidden", 0);
        anim->setInteger("mood", 0);
        anim->setInteger(c.parameter, c.value);
        EXPECT_EQ(anim->getInteger(c.parameter), c.value);
        frames(1);
        EXPECT_EQ(anim->currentState(), c.expected) << c.parameter << " = " << c.value;
    }
}

TEST_F(AnimatorTest, ExitTimeTransitionWaitsForItsNormalizedTime) {
    anim->setInteger("mood", 3);
    frames(1);
    ASSERT_EQ(anim->currentState(), "happy");
    anim->setInteger("mood", 0);
    frames(100, 0.01);  // 1 s of the 2 s state: normalized 0.5
    EXPECT_EQ(anim->currentState(), "happy");
    EXPECT_NEAR(dog->transform().localPosition().x, 2, 0.05);
    // Together with the first 100 frames this makes 2.01 s, so rounding in the steps cannot leave
    // the clock short of the 2 s length.
    frames(101, 0.01);
    EXPECT_EQ(anim->currentState(), "show");
}

TEST_F(AnimatorTest, PlayByNameKeepsTheRunningStatePlayFromStartRestartsIt) {
    frames(30, 0.01);
    anim->play("show");
    EXPECT_NEAR(anim->stateTime(), 0.3f, 1e-4);
    anim->playFromStart("show");
    EXPECT_EQ(anim->stateTime(), 0);
    // The last argument is a fraction of the state's length, not seconds: 0.25 of the 2 s "happy"
    // gives the 0.5 s expected below.
    anim->playFromStart("happy", 0, 0.25f);
    EXPECT_EQ(anim->currentState(), "happy");
    EXPECT_NEAR(anim->stateTime(), 0.5f, 1e-6);
    anim->play("sad");
    EXPECT_EQ(anim->currentState(), "sad");
    EXPECT_EQ(anim->stateTime(), 0);
}

TEST_F(AnimatorTest, UnknownStateOrLayerChangesNothing) {
    frames(10, 0.01);
    // The plus turns each lambda into a plain function pointer. Lambdas each have their own type,
    // and a braced list in a loop needs one common type.
    for (auto act : {+[](Animator& a) { a.play("nope"); }, +[](Animator& a) { a.playFromStart("nope"); },
                     +[](Animator& a) { a.playFromStart("sad", 1); }, +[](Animator& a) { a.setInteger("nope", 1); }}) {
        act(*anim);
        EXPECT_EQ(anim->currentState(), "show");
        EXPECT_NEAR(anim->stateTime(), 0.1f, 1e-4);
    }
}

TEST_F(AnimatorTest, SpeedScalesPlaybackAndZeroHoldsIt) {
    struct Case {
        float speed;
        float expectedTime;
    };
    // Each row plays 0.2 s of frames, so speed 2 gives 0.4 and speed 0.5 gives 0.1. A negative
    // speed does not run backwards: from the start, the clock stays at 0.
    for (const Case& c : {Case{1, 0.2f}, Case{2, 0.4f}, Case{0.5f, 0.1f}, Case{0, 0}, Case{-1, 0}}) {
        anim->playFromStart("sad");  // 1 s, not looping
        anim->speed = c.speed;
        frames(20, 0.01);
        EXPECT_NEAR(anim->stateTime(), c.expectedTime, 1e-4) << c.speed;
    }
    // The last row left the speed at -1, which alone would hold the clock at 0 and hide whether
    // the time scale does.
    anim->speed = 1;
    eng.setTimeScale(0);  // scaled time
    anim->playFromStart("sad");
    frames(20, 0.01);
    EXPECT_EQ(anim->stateTime(), 0);
}

TEST_F(AnimatorTest, EventsFireOncePerCrossingWhateverTheFrameStep) {
    // The looping state's event at 0.5 s: once per cycle.
    struct Case {
        double dt;
        int frameCount;
        long expected;
    };
    // For example, 260 steps of 0.01 s reach 2.6 s and pass the event at 0.5, 1.5 and 2.5 s, so
    // three pings. Steps of 0.3 s never land on 0.5, yet the second one, from 0.3 to 0.6, must
    // still fire it.
    for (const Case& c : {Case{0.01, 49, 0}, Case{0.01, 51, 1}, Case{0.01, 260, 3}, Case{0.3, 2, 1}, Case{0.3, 10, 3}}) {
        anim->playFromStart("show");
        journal().clear();
        frames(c.frameCount, c.dt);
        EXPECT_EQ(pings(), c.expected) << c.dt << " x " << c.frameCount;
    }
}

TEST_F(AnimatorTest, EventAtTheEndOfAClipFiresExactlyOncePerPlay) {
    for (double dt : {0.01, 0.1, 0.25, 0.5, 1.0}) {
        anim->playFromStart("hide");
        journal().clear();
        recorder->calls = 0;
        // Each step length covers the same 2 s, from 200 frames of 0.01 to 2 frames of 1.0, so
        // time left over after the clip's end must not fire the event again.
        frames(static_cast<int>(2 / dt), dt);
        EXPECT_EQ(pings(), 1) << dt;
        EXPECT_EQ(recorder->calls, 101) << dt;  // the start event's Add(100) once, then Ping
    }
}

TEST_F(AnimatorTest, EndEventThatHidesTheObjectEndsThePlay) {
    auto& hider = dog->addComponent<Hider>();
    for (double dt : {0.01, 0.3}) {
        dog->setActive(true);
        anim->playFromStart("vanish");
        journal().clear();
        frames(10, dt);
        // Ten frames are 0.1 s at the small step, before the event, but 3 s at the large one, well
        // after it. The further 100 frames bring the small step past it too.
        EXPECT_EQ(hider.hidden, dt == 0.01 ? 0 : 1) << dt;
        frames(100, dt);
        EXPECT_FALSE(dog->activeSelf());
        EXPECT_EQ(pings(), 0) << "the object was hidden before the event after it";
        hider.hidden = 0;
    }
}

TEST_F(AnimatorTest, TracksAnimateScaleColourSpriteAndActiveOfChildren) {
    // At 0.6 s the scale and colour are caught part way, while the sprite switches in one go:
    // dot.svg after the first frame, box.svg by now.
    frames(60, 0.01);  // past the middle of "show"
    EXPECT_NEAR(dog->transform().localScale().x, 1.6f, 0.02f);
    EXPECT_EQ(dog->transform().localScale().z, 1);
    EXPECT_NEAR(faceRenderer->color.g, 0.4f, 0.02f);
    EXPECT_EQ(faceRenderer->sprite.path(), "Sprites/box.svg");
    anim->playFromStart("show");
    frames(1, 0.01);
    EXPECT_EQ(faceRenderer->sprite.path(), "Sprites/dot.svg");

    anim->setInteger("hidden", 1);
    frames(2, 0.01);
    EXPECT_TRUE(face->activeSelf());
    frames(30, 0.01);
    EXPECT_FALSE(face->activeSelf());
}

TEST_F(AnimatorTest, HidingResetsToTheDefaultStateAndStartingValues) {
    anim->setInteger("mood", 3);
    frames(1);
    ASSERT_EQ(anim->currentState(), "happy");
    dog->setActive(false);
    dog->setActive(true);
    EXPECT_EQ(anim->currentState(), "show");
    // The parameter has to be reset along with the state, or mood 3 would lead back to "happy" on
    // the next frames.
    EXPECT_EQ(anim->getInteger("mood"), 0);
}

TEST_F(AnimatorTest, BadControllersPlayNothing) {
    for (const char* path : {"Anim/bad_transition.json", "Anim/bad_target.json", "Anim/none.json"}) {
        anim->controller = AssetRef<AnimatorController>(path);
        anim->play("a");
        frames(2);
        EXPECT_EQ(anim->currentState(), "") << path;
    }
    // The same animator recovers once it has a good controller: one frame starts the default state
    // without a call to play.
    anim->controller = AssetRef<AnimatorController>("Anim/dog.json");
    frames(1);
    EXPECT_EQ(anim->currentState(), "show");
}

}  // namespace
}  // namespace engine

using engine::Hider;
// Makes HideSelf known by its name, which is how an animation event finds it. Hider lives in an
// unnamed namespace, so the registration has to stand in this same source file.
ENGINE_REGISTER(Hider) { type.method("HideSelf", &Hider::HideSelf); }
