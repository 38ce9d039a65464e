/*
 * Covers the ordinary life of a tween in TweenManager: reading the start value, easing, looping,
 * landing on the end and completing. Most tests set a body's start, create the tween, move time on
 * with run() or tick(), and compare the property with a value worked out by hand. Linear easing
 * and steps that are exact in binary keep those values simple. The last tests hand in unusable
 * steps, arguments and stale Tween objects, which must leave the manager and its other tweens
 * undisturbed.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "tween_fixture.h"

namespace engine::tweentest {
namespace {

using TweenManagerTest = TweenFixture;

struct EndCase {
    const char* name;
    float duration;
    float step;
};

TEST_F(TweenManagerTest, EveryKindEndsExactlyAtItsTarget) {
    const std::vector<EndCase> cases = {
        {"many small steps", 0.366f, 1.0f / 60},
        {"last step overshoots", 0.25f, 0.1f},
        {"one step longer than the tween", 0.2f, 5.0f},
        {"no duration", 0, 1.0f / 60},
    };
    // Values such as 1.1 have no exact binary form, so interpolating up to them could miss by a
    // rounding error. The exact comparisons below need the end value itself to be written.
    const Vec3 moveEnd{1.1f, 1.255f, -0.3f};
    const Color colourEnd{0.9f, 0.1f, 0.1f, 1};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Body b;
        b.position = {0.3f, -2, 7};
        b.color = {1, 1, 1, 1};
        Body* p = &b;
        int completions = 0;
        auto count = [&completions] { ++completions; };
        Tween tweens3d[] = {
            move(b, moveEnd, c.duration).onComplete(count),
            fade(b, 0.35f, c.duration).onComplete(count),
            tweens.to(b.handle(), [p] { return p->color; }, [p](Color v) { p->color = v; }, colourEnd, c.duration)
                .onComplete(count),
        };
        // The extra step carries the clock past the end even when the summed steps fall slightly
        // short. With 0.2 s and steps of 5 s this makes two ticks, and the second must not
        // complete anything again.
        run(c.duration + c.step, c.step);
        EXPECT_EQ(b.position, moveEnd);
        EXPECT_EQ(b.alpha, 0.35f);
        EXPECT_EQ(b.color, colourEnd);
        EXPECT_EQ(completions, 3);
        for (const Tween& t : tweens3d) EXPECT_FALSE(t.isActive());
    }
}

TEST_F(TweenManagerTest, AxisTweensMoveOnlyTheirComponentAndRunAlongsideEachOther) {
    body->position = {1, 2, 3};
    Body* p = body.get();
    // Two tweens share one property and differ in length. A tween that wrote back the whole vector
    // from its own start would undo the other's progress, so each has to read the current value
    // and replace its component.
    tweens.toAxis(p->handle(), positionOf(p), setPositionOf(p), Axis::Y, 3.55f, 0.2f);
    tweens.toAxis(p->handle(), positionOf(p), setPositionOf(p), Axis::X, -1, 0.5f);
    run(0.1f);
    EXPECT_EQ(body->position.z, 3);
    EXPECT_GT(body->position.y, 2);
    EXPECT_LT(body->position.x, 1);
    run(0.5f);
    EXPECT_EQ(body->position, (Vec3{-1, 3.55f, 3}));
}

TEST_F(TweenManagerTest, StartValueIsReadWhenTheTweenStartsNotWhenItIsMade) {
    body->position = {0, 0, 0};
    move(*body, {10, 0, 0}, 1).setEase(Ease::Linear);
    body->position = {4, 0, 0};  // moved again before the first tick
    run(0.5f);
    // From 4 to 10, half way is 7. A start read when the tween was made would give 5.
    EXPECT_FLOAT_EQ(body->position.x, 7);
}

TEST_F(TweenManagerTest, EasesShapeTheWayAndOutQuadIsTheDefault) {
    struct Case {
        // When setsEase is false the ease field is ignored; the default row holds Linear but
        // expects OutQuad's 0.75.
        const char* name;
        bool setsEase;
        Ease ease;
        float atHalf;
    };
    const std::vector<Case> cases = {
        {"default", false, Ease::Linear, 0.75f},
        {"linear", true, Ease::Linear, 0.5f},
        {"in-sine", true, Ease::InSine, 0.2928932f},
        {"out-sine", true, Ease::OutSine, 0.7071068f},
        {"out-quad", true, Ease::OutQuad, 0.75f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Body b;
        b.alpha = 0;
        Tween t = fade(b, 1, 1);
        if (c.setsEase) t.setEase(c.ease);
        run(0.5f);
        EXPECT_NEAR(b.alpha, c.atHalf, 1e-5f);
        run(0.5f);
        EXPECT_EQ(b.alpha, 1);
    }
}

struct LoopCase {
    const char* name;
    int count;
    LoopType type;
    std::vector<std::pair<float, float>> samples;  // (time since start, value), in order
    float final;
};

TEST_F(TweenManagerTest, LoopsRestartOrGoBackAndForth) {
    // One play takes 1 s from 0 to 1, so the samples follow from the time: 1.25 s is a quarter
    // into the second play, which is 0.25 when restarting and 0.75 when coming back. An even
    // number of yoyo plays ends at 0, an odd number at 1.
    const std::vector<LoopCase> cases = {
        {"restart three times", 3, LoopType::Restart, {{0.25f, 0.25f}, {1.25f, 0.25f}, {2.5f, 0.5f}}, 1},
        {"yoyo three times", 3, LoopType::Yoyo, {{0.25f, 0.25f}, {1.25f, 0.75f}, {2.25f, 0.25f}}, 1},
        {"yoyo twice comes back", 2, LoopType::Yoyo, {{0.75f, 0.75f}, {1.75f, 0.25f}}, 0},
        {"once", 1, LoopType::Yoyo, {{0.5f, 0.5f}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Body b;
        b.alpha = 0;
        int completions = 0;
        Tween t = fade(b, 1, 1).setEase(Ease::Linear).setLoops(c.count, c.type).onComplete([&] { ++completions; });
        float now = 0;
        for (auto [at, value] : c.samples) {
            // Runs only the time since the last sample. The sample times are multiples of the 0.25
            // s step, so the ticks land on them exactly.
            run(at - now, 0.25f);
            now = at;
            EXPECT_FLOAT_EQ(b.alpha, value) << "at " << at;
            // Passing from one play to the next is no completion; the callback waits for the last
            // play.
            EXPECT_EQ(completions, 0);
        }
        run(float(c.count) - now, 0.25f);
        EXPECT_EQ(b.alpha, c.final);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(t.isActive());
    }
}

TEST_F(TweenManagerTest, OneLongStepCanPassSeveralLoops) {
    body->alpha = 0;
    int completions = 0;
    fade(*body, 1, 1).setEase(Ease::Linear).setLoops(5, LoopType::Yoyo).onComplete([&] { ++completions; });
    tweens.tick(3.25f);
    EXPECT_FLOAT_EQ(body->alpha, 0.75f);  // fourth play, backwards
    // Far beyond the five plays. The fifth runs forwards, so the tween ends at 1 and completes
    // once.
    tweens.tick(10);
    EXPECT_EQ(body->alpha, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenManagerTest, EndlessLoopsNeverComplete) {
    struct Case {
        LoopType type;
        float after;
        float value;
    };
    // After 1000 whole plays a restart is 0.25 into the next. After 1003 whole plays a yoyo is on
    // its way back, at 1 - 0.25 = 0.75. The long times would also show an error that grew from
    // loop to loop.
    for (const Case& c : {Case{LoopType::Restart, 1000.25f, 0.25f}, Case{LoopType::Yoyo, 1003.25f, 0.75f}}) {
        SCOPED_TRACE(int(c.type));
        Body b;
        b.alpha = 0;
        bool completed = false;
        Tween t = fade(b, 1, 1).setEase(Ease::Linear).setLoops(kEndlessLoops, c.type).onComplete([&] {
            completed = true;
        });
        run(c.after, 0.25f);
        EXPECT_TRUE(t.isActive());
        EXPECT_FALSE(completed);
        EXPECT_FLOAT_EQ(b.alpha, c.value);
    }
}

TEST_F(TweenManagerTest, ZeroStepHoldsEveryTween) {
    body->alpha = 0;
    Tween t = fade(*body, 1, 1).setEase(Ease::Linear);
    run(0.5f);
    // A step of 0 is what a paused clock gives: the value holds and the tween stays alive, ready
    // to go on from the same place.
    for (int i = 0; i < 100; ++i) tweens.tick(0);
    EXPECT_FLOAT_EQ(body->alpha, 0.5f);
    EXPECT_TRUE(t.isActive());
    run(0.25f);
    EXPECT_FLOAT_EQ(body->alpha, 0.75f);
}

TEST_F(TweenManagerTest, BadStepsAreTakenAsZero) {
    body->alpha = 0;
    fade(*body, 1, 1).setEase(Ease::Linear);
    run(0.5f);
    // Adding NaN or infinity to the elapsed time would spoil it for good, and a negative step
    // would run the tween backwards.
    for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        tweens.tick(bad);
    EXPECT_FLOAT_EQ(body->alpha, 0.5f);
}

TEST_F(TweenManagerTest, BadTweensAreRefusedOrMadeSafe) {
    Body* p = body.get();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A tween needs a live target, a getter, a setter and a finite end value; the four checks take
    // these away one at a time.
    EXPECT_FALSE(tweens.to(Handle{}, positionOf(p), setPositionOf(p), Vec3{1, 1, 1}, 1).isActive());
    EXPECT_FALSE(tweens.to(p->handle(), Getter<Vec3>{}, setPositionOf(p), Vec3{1, 1, 1}, 1).isActive());
    EXPECT_FALSE(tweens.to(p->handle(), positionOf(p), Setter<Vec3>{}, Vec3{1, 1, 1}, 1).isActive());
    EXPECT_FALSE(move(*p, {nan, 0, 0}, 1).isActive());
    // A refused tween still returns a Tween, so chained calls need no check first. Killing it with
    // completing must not call back either.
    Tween refused = tweens.to(Handle{}, positionOf(p), setPositionOf(p), Vec3{1, 1, 1}, 1);
    refused.setEase(Ease::Linear).setLoops(3).onComplete([] { FAIL() << "a refused tween never completes"; });
    refused.kill(true);

    // These play once and end at the first tick instead of hanging or never ending.
    struct Case {
        const char* name;
        float duration;
        int loops;
    };
    // Endless plays of no duration would never use up the step, so such a tween has to be cut to a
    // single play.
    for (const Case& c : {Case{"negative duration", -2, 1}, Case{"duration not a number", nan, 1},
                          Case{"endless loops of no duration", 0, kEndlessLoops}, Case{"zero loops", 0.5f, 0},
                          Case{"loops below endless", 0.5f, -7}}) {
        SCOPED_TRACE(c.name);
        Body b;
        bool completed = false;
        // Yoyo makes a wrong number of plays visible: an even count would finish at the start and
        // not at 2.
        move(b, {2, 2, 2}, c.duration).setLoops(c.loops, LoopType::Yoyo).onComplete([&] { completed = true; });
        // A time that is not a number would make run() tick zero times, so such cases get a plain
        // 0.1 s, and a negative duration counts as 0.
        run(std::isfinite(c.duration) ? std::max(c.duration, 0.0f) + 0.1f : 0.1f);
        EXPECT_TRUE(completed);
        EXPECT_EQ(b.position, (Vec3{2, 2, 2}));
    }
}

TEST_F(TweenManagerTest, HandleOfAnEndedTweenDoesNotReachTheTweenThatReusesItsSlot) {
    Tween first = fade(*body, 0, 0.1f);
    // Runs beyond the 0.1 s duration, so the first tween has ended and its slot is free for the
    // next one.
    run(0.2f);
    ASSERT_FALSE(first.isActive());
    body->alpha = 1;
    Tween second = fade(*body, 0, 1).setEase(Ease::Linear);
    // These calls must do nothing. Had they reached the second tween, it would loop without end,
    // or fail the test on completing.
    first.setEase(Ease::InSine).setLoops(kEndlessLoops).onComplete([] { FAIL() << "stale handle set this"; });
    first.kill(true);
    EXPECT_TRUE(second.isActive());
    run(1);
    EXPECT_FALSE(second.isActive());
    EXPECT_EQ(body->alpha, 0);
}

}  // namespace
}  // namespace engine::tweentest
