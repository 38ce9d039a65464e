#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <new>

#include "support/alloc_counter.h"
#include "engine/physics/collision_world.h"

namespace engine {
namespace {

TEST(AllocationCounterTest, CountsEveryFormOfNewOnThisThread) {
    testsupport::AllocationScope scope;
    // Through volatile pointers: an optimiser may drop a `delete new` pair whose pointer goes nowhere.
    int* volatile one = new int(1);
    delete one;
    int* volatile three = new int[3];
    delete[] three;
    int* volatile two = new (std::nothrow) int(2);
    delete two;
    struct alignas(64) Wide {
        char bytes[64];
    };
    auto wide = std::make_unique<Wide>();
    EXPECT_EQ(reinterpret_cast<uintptr_t>(wide.get()) % 64, 0u);
    EXPECT_EQ(scope.count(), 4u);
}

TEST(CastAllocationTest, CastsAllocateNothing) {
    CollisionWorld world;
    // A grid of mixed shapes, dense enough that some taps overflow the six-hit buffer.
    uint32_t name = 1;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x, ++name) {
            const Vec2 at(x * 0.5f, y * 0.5f);
            const auto shape = [&]() -> Shape {
                if (name % 3 == 1) return Box{at, {0.4f, 0.2f}, 30.0f * x};
                if (name % 3 == 2) return Polygon{{at, at + Vec2(0.8f, 0), at + Vec2(0.8f, 0.8f), at + Vec2(0.4f, 0.2f)}};
                return Circle{at, 0.4f};
            };
            world.add(Proxy{shape(), name % 4, name % 7 != 0, name % 5, Handle{name, 1}});
        }
    }
    std::array<CastHit, 6> hits;
    int total = 0;
    int full = 0;
    testsupport::AllocationScope scope;
    for (int i = 0; i < 400; ++i) {
        const Vec2 tap(i % 40 * 0.4f - 1, i / 40 * 1.6f - 1);
        const int n = world.circleCast(tap, 0.28f, i % 2 ? ~0u : 0b0101u, hits);
        total += n;
        full += n == static_cast<int>(hits.size());
    }
    EXPECT_EQ(scope.count(), 0u);
    EXPECT_GT(total, 0);
    EXPECT_GT(full, 0);  // the overflow path ran too
}

}  // namespace
}  // namespace engine
