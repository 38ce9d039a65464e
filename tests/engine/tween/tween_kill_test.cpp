/*
 * Covers the ways a tween can end early: killed through its own Tween, through its target's
 * handle, by completeAll, or because the target died. Completing writes the end value and calls
 * back once, while a plain kill or a dead target does neither. The later tests do this from inside
 * completion callbacks, where the manager is in the middle of a tick or of completeAll and its set
 * of tweens changes under it.
 */
#include "tween_fixture.h"

namespace engine::tweentest {
namespace {

using TweenKillTest = TweenFixture;

enum class Way { OneTween, ByTarget };

// Both ways must have the same effect. The expected count of 1 means the caller may have just one
// live tween on the target.
void killBy(Way way, TweenManager& tweens, Tween& t, Handle target, bool complete) {
    if (way == Way::OneTween) t.kill(complete);
    else EXPECT_EQ(tweens.killTarget(target, complete), 1);
}

TEST_F(TweenKillTest, KillWithoutCompletingLeavesTheValueWhereItStands) {
    for (Way way : {Way::OneTween, Way::ByTarget}) {
        SCOPED_TRACE(int(way));
        Body b;
        bool completed = false;
        Tween t = move(b, {4, 4, 0}, 1).setEase(Ease::Linear).onComplete([&] { completed = true; });
        run(0.25f);
        killBy(way, tweens, t, b.handle(), false);
        // A quarter of the way to 4 is exactly 1, since sixteen steps of 1/64 add up without
        // rounding.
        EXPECT_EQ(b.position, (Vec3{1, 1, 0}));
        run(1);
        EXPECT_EQ(b.position, (Vec3{1, 1, 0}));
        EXPECT_FALSE(completed);
        EXPECT_FALSE(t.isActive());
    }
}

// The last field is the alpha expected after completing. Two yoyo plays finish back at 0. An
// endless yoyo has no last play, so it finishes at the end of a forward one, 1, although at 7.5 s
// it was running backwards.
struct CompleteCase {
    const char* name;
    float ranFor;
    int loops;
    LoopType type;
    float end;
};

TEST_F(TweenKillTest, KillWithCompletingJumpsToTheEndAndCallsBackOnce) {
    const std::vector<CompleteCase> cases = {
        {"under way", 0.25f, 1, LoopType::Restart, 1},
        {"before its first tick", 0, 1, LoopType::Restart, 1},
        {"yoyo that comes back", 0.25f, 2, LoopType::Yoyo, 0},
        {"endless", 7.5f, kEndlessLoops, LoopType::Yoyo, 1},
    };
    for (const auto& c : cases) {
        for (Way way : {Way::OneTween, Way::ByTarget}) {
            SCOPED_TRACE(::testing::Message() << c.name << ", way " << int(way));
            Body b;
            b.alpha = 0;
            int completions = 0;
            Tween t = fade(b, 1, 1).setLoops(c.loops, c.type).onComplete([&] { ++completions; });
            // With 0 nothing ticks, so the tween is completed before it has taken a single step.
            run(c.ranFor);
            killBy(way, tweens, t, b.handle(), true);
            EXPECT_EQ(b.alpha, c.end);
            EXPECT_EQ(completions, 1);
            // More time shows that the completed tween is really gone: no second call and no
            // further write.
            run(1);
            EXPECT_EQ(completions, 1);
            EXPECT_EQ(b.alpha, c.end);
        }
    }
}

TEST_F(TweenKillTest, KillByTargetSparesOtherTargets) {
    Tween mine = move(*body, {1, 0, 0}, 1);
    Tween alsoMine = fade(*body, 0, 1);
    Tween theirs = move(*other, {1, 0, 0}, 1);
    EXPECT_EQ(tweens.killTarget(body->handle()), 2);
    EXPECT_FALSE(mine.isActive());
    EXPECT_FALSE(alsoMine.isActive());
    EXPECT_TRUE(theirs.isActive());
    run(1);
    EXPECT_EQ(other->position, (Vec3{1, 0, 0}));
}

TEST_F(TweenKillTest, CompleteAllJumpsEveryTweenToItsEnd) {
    int completions = 0;
    auto count = [&] { ++completions; };
    move(*body, {3, 0, 0}, 2).onComplete(count);
    fade(*body, 0.5f, 2).setLoops(kEndlessLoops).onComplete(count);
    // A shake completes at its start, so the position from before it began is the value to expect.
    Vec3 start = other->position;
    shake(*other, ShakeSettings{}).onComplete(count);
    run(0.5f);
    EXPECT_EQ(tweens.completeAll(), 3);
    EXPECT_EQ(body->position, (Vec3{3, 0, 0}));
    EXPECT_EQ(body->alpha, 0.5f);
    EXPECT_EQ(other->position, start);
    EXPECT_EQ(completions, 3);
    // The three are gone, so a second call has nothing to count.
    EXPECT_EQ(tweens.completeAll(), 0);
}

TEST_F(TweenKillTest, TweensThatCompletionsStartDuringCompleteAllKeepRunning) {
    // A completion that always starts the next step of a chain.
    std::function<void()> next = [&] { move(*body, body->position + Vec3{1, 0, 0}, 1).onComplete(next); };
    move(*body, {1, 0, 0}, 1).onComplete(next);
    // Counts the one tween that existed at the call. Completing those started by the callbacks as
    // well would follow the chain without end.
    EXPECT_EQ(tweens.completeAll(), 1);
    EXPECT_EQ(body->position, (Vec3{1, 0, 0}));
    // The second step ends at exactly 1 s and starts a third, which has had no time to move, so x
    // is 2.
    run(1);
    EXPECT_EQ(body->position, (Vec3{2, 0, 0}));
}

TEST_F(TweenKillTest, CompletionCanChainATweenOnItsOwnTarget) {
    bool chainDone = false;
    // The callback starts a tween on the target whose own tween is just ending. The new one must
    // neither be dropped with the old nor start from a stale position.
    move(*body, {0, 1, 0}, 0.25f).onComplete([&] {
        move(*body, {0, 0, 0}, 0.25f).setEase(Ease::Linear).onComplete([&] { chainDone = true; });
    });
    run(0.25f);
    EXPECT_EQ(body->position, (Vec3{0, 1, 0}));
    run(0.125f);
    EXPECT_FLOAT_EQ(body->position.y, 0.5f);  // started from where the first one ended
    run(0.125f);
    EXPECT_TRUE(chainDone);
    EXPECT_EQ(body->position, (Vec3{0, 0, 0}));
}

TEST_F(TweenKillTest, CompletionCanKillItsOwnTargetsOtherTweensMidTick) {
    body->alpha = 0;
    // Made first so that its completion runs before the fade's turn in that tick.
    move(*body, {1, 0, 0}, 0.25f).onComplete([&] { tweens.killTarget(body->handle()); });
    Tween later = fade(*body, 1, 1).setEase(Ease::Linear);  // after the killer in the same tick
    run(0.25f);
    // Wherever the fade stood when it was killed, it has to stay there.
    const float stood = body->alpha;
    EXPECT_FALSE(later.isActive());
    run(1);
    EXPECT_EQ(body->alpha, stood);
}

TEST_F(TweenKillTest, CompletionCanCompleteAnotherTweenOnceOnly) {
    int otherCompletions = 0;
    // Would reach its end at 1 s by itself. The other tween completes it at 0.25 s, and the count
    // must still be 1 after 2 s.
    Tween theirs = move(*other, {5, 0, 0}, 1).onComplete([&] { ++otherCompletions; });
    move(*body, {1, 0, 0}, 0.25f).onComplete([&] {
        theirs.kill(true);
        tweens.completeAll();  // reentrant: finds nothing of either left to complete
    });
    run(2);
    EXPECT_EQ(otherCompletions, 1);
    EXPECT_EQ(other->position, (Vec3{5, 0, 0}));
}

TEST_F(TweenKillTest, CompletionCanDestroyATargetWhoseTweenComesLaterInTheTick) {
    int writes = 0;
    Body* doomed = other.get();
    // Frees the body during the tick, before the tween below has had its turn, so the manager has
    // to check the handle again just before using a tween.
    move(*body, {1, 0, 0}, 0.25f).onComplete([&] { other.reset(); });
    // The setter counts its calls, because a write to freed memory might otherwise pass unnoticed.
    tweens.to(doomed->handle(), positionOf(doomed), [doomed, &writes](Vec3 v) {
        ++writes;
        doomed->position = v;
    }, Vec3{1, 1, 1}, 1);
    run(0.25f);
    const int writesBefore = writes;
    run(1);
    EXPECT_EQ(writes, writesBefore);  // dropped without touching the freed body
}

TEST_F(TweenKillTest, TweensOfDeadTargetsAreDroppedQuietly) {
    int writes = 0;
    bool completed = false;
    Body* doomed = other.get();
    Tween t = tweens.to(doomed->handle(), positionOf(doomed), [doomed, &writes](Vec3 v) {
        ++writes;
        doomed->position = v;
    }, Vec3{1, 1, 1}, 1).onComplete([&] { completed = true; });
    Tween shaking = tweens.shake(doomed->handle(), positionOf(doomed), setPositionOf(doomed), ShakeSettings{});
    run(0.25f);
    ASSERT_GT(writes, 0);
    other.reset();
    const int writesBefore = writes;
    // The death of a target is noticed when the manager next looks at the tween, not at the moment
    // it happens.
    EXPECT_TRUE(t.isActive());  // until its next tick
    tweens.tick(0.1f);
    EXPECT_FALSE(t.isActive());
    EXPECT_FALSE(shaking.isActive());
    // Dropped tweens must not be brought back to be completed, which would write to the freed
    // body.
    tweens.completeAll();
    EXPECT_EQ(writes, writesBefore);
    EXPECT_FALSE(completed);
}

TEST_F(TweenKillTest, CompleteAllDropsDeadTargetsWithoutCallingBack) {
    bool completed = false;
    Body* doomed = other.get();
    move(*doomed, {1, 1, 1}, 1).onComplete([&] { completed = true; });
    // No tick follows, so completeAll has to find the dead target by itself.
    other.reset();
    tweens.completeAll();
    EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace engine::tweentest
