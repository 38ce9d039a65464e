/*
 * Runs the object tween helpers inside a whole engine, where frames() moves time on rather than a
 * direct tick. It covers the time scale, objects destroyed in mid-tween, and killing by object.
 */
#include <gtest/gtest.h>

#include "engine/core/object_tweens.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

class ObjectTweenTest : public testing_support::EngineTest {};

TEST_F(ObjectTweenTest, PlacementTweensRunInScaledFrameTimeAndDieWithTheirObject) {
    GameObject& o = eng.createObject("O");
    tweenScale(o, 2.0f, 0.5f);
    tweenMoveAxis(o, Axis::Y, 3.0f, 0.5f);
    // With the time scale at 0, thirty frames pass without moving the tweens, so the scale must
    // still be 1.
    eng.setTimeScale(0);
    frames(30);
    EXPECT_EQ(o.transform().localScale(), (Vec3{1, 1, 1}));
    eng.setTimeScale(1);
    frames(31);
    EXPECT_EQ(o.transform().localScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(o.transform().position(), (Vec3{0, 3, 0}));

    GameObject& gone = eng.createObject("Gone");
    tweenLocalMove(gone, {5, 5, 0}, 1.0f);
    eng.destroy(gone);
    frames(5);  // the tween is dropped without touching the freed transform (sanitizer build)
}

TEST_F(ObjectTweenTest, KillingByObjectWithAndWithoutCompleting) {
    GameObject& a = eng.createObject("A");
    GameObject& b = eng.createObject("B");
    bool done = false;
    tweenScale(a, 3.0f, 1.0f).onComplete([&] { done = true; });
    tweenScale(b, 3.0f, 1.0f);
    frames(30);
    // Completing jumps to the end scale and calls back. The count of 1 shows that b's tween was
    // left alone.
    EXPECT_EQ(killTweens(a, eng, true), 1);
    EXPECT_TRUE(done);
    EXPECT_EQ(a.transform().localScale(), (Vec3{3, 3, 3}));
    // Sampled under way: the bounds below prove the tween had started and not finished, so
    // standing still afterwards is due to the kill.
    const Vec3 mid = b.transform().localScale();
    killTweens(b, eng, false);
    frames(30);
    EXPECT_EQ(b.transform().localScale(), mid);
    EXPECT_GT(mid.x, 1.0f);
    EXPECT_LT(mid.x, 3.0f);
}

}  // namespace
}  // namespace engine
