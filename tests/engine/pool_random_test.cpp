/*
 * Checks an object pool's callbacks, reuse order and limit on kept items, then that seeded random
 * generators stay within bounds and replay the same sequence.
 */
#include <gtest/gtest.h>

#include "engine/base/object_pool.h"
#include "engine/base/random.h"

namespace engine {
namespace {

TEST(ObjectPoolTest, ReusesReleasedItemsCallsBackAndRefusesADoubleRelease) {
    int made = 0, got = 0, released = 0, destroyed = 0;
    // The maker returns its own count, so a, b and c are 1, 2 and 3 and can be told apart.
    ObjectPool<int> pool({[&] { return ++made; }, [&](int&) { ++got; }, [&](int&) { ++released; },
                          [&](int&) { ++destroyed; }},
                         10, 2);
    int a = pool.get(), b = pool.get(), c = pool.get();
    EXPECT_EQ(made, 3);
    pool.release(a);
    EXPECT_THROW(pool.release(a), std::logic_error);
    pool.release(b);
    pool.release(c);  // beyond the maximum kept: destroyed
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(pool.countInactive(), 2u);
    EXPECT_EQ(pool.get(), b);  // last released first
    EXPECT_EQ(made, 3);
    // Three gets that made an item plus the one that reused b.
    EXPECT_EQ(got, 4);
    // The refused second release of a is not counted; c is, although it was destroyed.
    EXPECT_EQ(released, 3);
}

TEST(RandomTest, RangesStayInsideTheirBoundsAndReplayFromASeed) {
    Random r(7), replay(7);
    for (int i = 0; i < 1000; ++i) {
        const float f = r.range(-2.0f, 3.0f);
        EXPECT_GE(f, -2.0f);
        EXPECT_LE(f, 3.0f);
        const int n = r.below(5);
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 5);
        // Repeating the same calls in the same order keeps both generators in step for the
        // comparison after the loop.
        replay.range(-2.0f, 3.0f);
        replay.below(5);
    }
    EXPECT_EQ(r.below(1000000), replay.below(1000000));
    EXPECT_EQ(r.below(0), 0);
    EXPECT_EQ(r.range(4, 4), 4);
}

}  // namespace
}  // namespace engine
