/*
 * Drives the collision world directly, without engine or game objects: tests add, update and
 * remove proxies and compare the owners a circle cast writes into a buffer. Small helpers build
 * proxies from a number and turn hits back into those numbers, so expected results are plain lists
 * in hit order. The first tests cover order, masks and exact shapes, the later ones full buffers,
 * stale ids and bad input. Ids returned by add are the link between the calls, since update and
 * remove work only through them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>

#include "engine/physics/collision_world.h"
#include "engine/physics/log_capture.h"

namespace engine {
namespace {

// The default cast radius. Many expected results hang on it: a circle of radius 1 is reached from
// up to 1.28 away from its centre.
constexpr float kTap = 0.28f;
constexpr uint32_t kAllLayers = ~0u;

// The second value is the same for each owner, so the number alone tells them apart.
Handle owner(uint32_t n) { return Handle{n, 1}; }

// The draw key comes before the layer here, while Proxy has them the other way round. In proxy(1,
// shape, 0, 32) the 32 is the layer.
Proxy proxy(uint32_t name, const Shape& shape, int64_t drawKey = 0, uint32_t layer = 0, bool enabled = true) {
    return Proxy{shape, layer, enabled, drawKey, owner(name)};
}

// Owners of the hits, in the order the cast wrote them.
std::vector<uint32_t> cast(const CollisionWorld& world, Vec2 centre, uint32_t mask = kAllLayers,
                           size_t capacity = 6, float radius = kTap) {
    // The buffer's size is the cast's capacity, so a capacity of 0 passes an empty span.
    std::vector<CastHit> buffer(capacity);
    const int n = world.circleCast(centre, radius, mask, buffer);
    std::vector<uint32_t> names;
    for (int i = 0; i < n; ++i) names.push_back(buffer[i].owner.index);
    return names;
}

using Names = std::vector<uint32_t>;

// Distance is measured to the shape, not to its centre, and is 0 inside it. In the second case the
// box is 0.45 - 0.2 = 0.25 away, circle 2 is 0.3 - 0.2 = 0.1 away and circle 3 covers the origin,
// which gives 3, 2, 1. In the third case all three cover the origin, so the order of adding
// decides, and names 7, 3, 5 show that the owner's number plays no part.
TEST(CollisionWorldTest, HitsComeFrontMostFirstThenNearestThenEarliestAdded) {
    struct Case {
        const char* name;
        std::vector<Proxy> proxies;
        Names expected;
    };
    // Every cast is at the origin.
    const std::vector<Case> cases = {
        {"a far shape drawn on top beats a near one below",
         {proxy(1, Circle{{0, 0}, 1}, 1), proxy(2, Circle{{0.4f, 0}, 0.2f}, 5)},
         {2, 1}},
        {"same draw key: nearest first",
         {proxy(1, Box{{0.45f, 0}, {0.2f, 0.2f}}), proxy(2, Circle{{0, 0.3f}, 0.2f}),
          proxy(3, Circle{{0, 0}, 0.1f})},
         {3, 2, 1}},
        {"same draw key and distance: earliest added first",
         {proxy(7, Circle{{0, 0}, 1}), proxy(3, Box{{0, 0}, {1, 1}}), proxy(5, Circle{{0.1f, 0}, 1})},
         {7, 3, 5}},
        {"draw key, then distance, mixed",
         {proxy(1, Circle{{0.3f, 0}, 0.1f}, 2), proxy(2, Circle{{0, 0}, 1}, 2), proxy(3, Circle{{0, 0}, 1}, 0),
          proxy(4, Circle{{0, 0.2f}, 0.1f}, 9)},
         {4, 2, 1, 3}},
        {"negative draw keys sort below zero",
         {proxy(1, Circle{{0, 0}, 1}, -3), proxy(2, Circle{{0, 0}, 1}, 0), proxy(3, Circle{{0, 0}, 1}, -1)},
         {2, 3, 1}},
    };
    for (const auto& c : cases) {
        CollisionWorld world;
        for (const auto& p : c.proxies) world.add(p);
        EXPECT_EQ(cast(world, {0, 0}), c.expected) << c.name;
    }
}

TEST(CollisionWorldTest, HitReportsOwnerProxyAndDistance) {
    CollisionWorld world;
    const ProxyId id = world.add(proxy(42, Circle{{1, 0}, 0.5f}));
    CastHit hit;
    // The distance runs from the cast's centre to the shape and leaves out the cast's own radius:
    // 0.7 to the centre less the circle's 0.5 is 0.2.
    ASSERT_EQ(world.circleCast({0.3f, 0}, kTap, kAllLayers, std::span(&hit, 1)), 1);
    EXPECT_EQ(hit.owner, owner(42));
    EXPECT_EQ(hit.proxy, id);
    EXPECT_NEAR(hit.distance, 0.2f, 1e-6f);
}

TEST(CollisionWorldTest, OnlyLayersInTheMaskAreHit) {
    CollisionWorld world;
    // The layer doubles as the draw key, so hits come out with the highest layer first and the
    // expected order is fixed.
    for (uint32_t layer : {0u, 3u, 8u, 31u}) world.add(proxy(layer + 100, Circle{{0, 0}, 1}, layer, layer));
    struct Case {
        uint32_t mask;
        Names expected;
    };
    const std::vector<Case> cases = {
        {kAllLayers, {131, 108, 103, 100}},
        {1u << 3, {103}},
        {(1u << 31) | 1u, {131, 100}},
        {1u << 5, {}},
        {0, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(cast(world, {0, 0}, c.mask), c.expected) << std::hex << c.mask;
}

TEST(CollisionWorldTest, DisabledProxiesAreSkippedUntilEnabledAgain) {
    CollisionWorld world;
    world.add(proxy(1, Circle{{0, 0}, 1}));
    Proxy hidden = proxy(2, Circle{{0, 0}, 1}, 5, 0, false);
    // A disabled proxy still gets a valid id, which is what lets it be enabled later. Its draw key
    // of 5 puts it ahead of proxy 1 once it counts.
    const ProxyId id = world.add(hidden);
    EXPECT_EQ(cast(world, {0, 0}), Names({1}));
    hidden.enabled = true;
    ASSERT_TRUE(world.update(id, hidden));
    EXPECT_EQ(cast(world, {0, 0}), Names({2, 1}));
}

TEST(CollisionWorldTest, ExactShapeDecidesWithinTheBoundingBox) {
    CollisionWorld world;
    // A "U" (notch x 1..2, y 1..3) and a 2 x 0.4 bar turned 45 degrees about (10, 0).
    world.add(proxy(1, Polygon{{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}}));
    // The sizes are half extents, so the bar reaches 1 along and 0.2 across. The tap at (10.75,
    // -0.75) is within its bounding box, which reaches about 0.85 each way, but lies 1.06 across
    // the bar, so the gap of 0.86 is beyond the tap's 0.28.
    world.add(proxy(2, Box{{10, 0}, {1, 0.2f}, 45}));
    // The corner tap at (20.95, 0.95) is about 1.34 from the centre and misses the reach of 1.28,
    // though it is inside the circle's bounding box.
    world.add(proxy(3, Circle{{20, 0}, 1}));
    struct Case {
        const char* name;
        Vec2 tap;
        Names expected;
    };
    const std::vector<Case> cases = {
        {"notch centre", {1.5f, 2.5f}, {}},
        {"left arm", {0.5f, 2.5f}, {1}},
        {"right arm", {2.5f, 2.5f}, {1}},
        {"notch, reaching the right arm", {1.75f, 2.5f}, {1}},
        {"outside, reaching the base", {1.5f, -0.25f}, {1}},
        {"along the turned bar", {10.6f, 0.6f}, {2}},
        {"bounding-box corner of the turned bar", {10.75f, -0.75f}, {}},
        {"just inside the circle's reach", {21.27f, 0}, {3}},
        {"circle's bounding-box corner", {20.95f, 0.95f}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(cast(world, c.tap), c.expected) << c.name;
}

// A full buffer must not just keep what it met first. With capacity 3 the result is 9, 8, 7,
// although 4 and 0 were added before 7 and 8.
TEST(CollisionWorldTest, FullBufferKeepsTheBestHitsInOrder) {
    CollisionWorld world;
    // Ten circles over the tap, added out of order; draw key = name.
    for (uint32_t name : {4u, 9u, 0u, 7u, 2u, 8u, 1u, 6u, 3u, 5u})
        world.add(proxy(name, Circle{{0, 0}, 1}, name));
    const Names all = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    for (size_t capacity : {1u, 3u, 6u, 10u, 12u}) {
        // Capacity 12 is more than the ten circles, so the end is capped to stay within the list.
        const Names expected(all.begin(), all.begin() + std::min(capacity, all.size()));
        EXPECT_EQ(cast(world, {0, 0}, kAllLayers, capacity), expected) << capacity;
    }
    EXPECT_EQ(cast(world, {0, 0}, kAllLayers, 0), Names{});
}

TEST(CollisionWorldTest, MovedAndRemovedProxiesAreHitWhereTheyAreNow) {
    CollisionWorld world;
    const ProxyId a = world.add(proxy(1, Circle{{0, 0}, 0.5f}));
    const ProxyId b = world.add(proxy(2, Box{{5, 5}, {0.5f, 0.5f}}));

    // A small step stays within the tree's fattened box; the exact test must still see it leave.
    ASSERT_TRUE(world.update(a, proxy(1, Circle{{0.05f, 0}, 0.5f})));
    // The tap would reach the old circle, 0.25 from its edge at -0.5, but is 0.3 from the new edge
    // at -0.45. The tap at 0.8 is the reverse: 0.3 before the step, 0.25 after.
    EXPECT_EQ(cast(world, {-0.75f, 0}), Names{});
    EXPECT_EQ(cast(world, {0.8f, 0}), Names({1}));

    // A jump far from the old place, with a new draw key in the same update. Key 1 puts the circle
    // ahead of the box, which has key 0.
    ASSERT_TRUE(world.update(a, proxy(1, Circle{{5, 5}, 0.5f}, 1)));
    EXPECT_EQ(cast(world, {0, 0}), Names{});
    EXPECT_EQ(cast(world, {5, 5}), Names({1, 2}));

    ASSERT_TRUE(world.remove(b));
    EXPECT_EQ(cast(world, {5, 5}), Names({1}));
    // Ids that are already removed or were never given out are refused with false, and the world
    // stays as it was.
    EXPECT_FALSE(world.remove(b));
    EXPECT_FALSE(world.update(b, proxy(2, Circle{{0, 0}, 1})));
    EXPECT_FALSE(world.update(ProxyId{}, proxy(2, Circle{{0, 0}, 1})));

    // The freed slot is reused under a new generation: the old id must not reach the newcomer.
    const ProxyId c = world.add(proxy(3, Circle{{9, 9}, 0.5f}));
    EXPECT_NE(c, b);
    EXPECT_FALSE(world.remove(b));
    EXPECT_EQ(cast(world, {9, 9}), Names({3}));
}

// Captures the log for the length of each test, so the number of lines can be checked along with
// the hits.
class CollisionWorldLogTest : public ::testing::Test {
protected:
    int logLines() const { return log_.lines(); }
    testing_support::LogCapture log_;
};

// A bad proxy is stored but not hit, and is logged when it turns bad, not each time it is seen.
// Layer 32 is bad because the mask has bits for 0 to 31 only.
TEST_F(CollisionWorldLogTest, BadProxiesAreRefusedWithOneLogLineAndNeverHit) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        Proxy proxy;
        const char* mentioned;
    };
    const std::vector<Case> cases = {
        {"no points", proxy(1, Polygon{}), "three points"},
        {"two points", proxy(1, Polygon{{{0, 0}, {1, 0}}}), "three points"},
        {"non-finite point", proxy(1, Polygon{{{0, 0}, {1, 0}, {kNaN, 1}}}), "non-finite"},
        {"non-finite circle", proxy(1, Circle{{0, 0}, kNaN}), "non-finite"},
        {"layer 32", proxy(1, Circle{{0, 0}, 1}, 0, 32), "layer"},
    };
    for (const auto& c : cases) {
        // The capture is shared by all cases, so it is emptied for each to count from zero.
        log_.clear();
        CollisionWorld world;
        const ProxyId id = world.add(c.proxy);
        for (int frame = 0; frame < 3; ++frame) {
            // The result tells whether the id is live, not whether the shape is sound, so it is
            // true here. Repeating the same bad proxy must not log again.
            EXPECT_TRUE(world.update(id, c.proxy)) << c.name;
            EXPECT_EQ(cast(world, {0, 0}, kAllLayers, 6, 5), Names{}) << c.name;
        }
        EXPECT_EQ(logLines(), 1) << c.name << ": " << log_.text();
        EXPECT_NE(log_.text().find(c.mentioned), std::string::npos) << c.name << ": " << log_.text();

        // Made sound, it is hit; spoilt again, it logs again.
        ASSERT_TRUE(world.update(id, proxy(1, Polygon{{{-1, -1}, {1, -1}, {0, 1}}})));
        // The repaired proxy keeps its id. Being sound in between is what makes the next bad
        // update count as new, hence two lines in the end.
        EXPECT_EQ(cast(world, {0, 0}), Names({1})) << c.name;
        ASSERT_TRUE(world.update(id, c.proxy));
        EXPECT_EQ(cast(world, {0, 0}), Names{}) << c.name;
        EXPECT_EQ(logLines(), 2) << c.name;
        EXPECT_TRUE(world.remove(id));
    }
}

// The four bad casts go to the same world and leave one line together. The good casts between them
// do not bring the message back, unlike a proxy that was repaired.
TEST_F(CollisionWorldLogTest, BadCastFindsNothingAndLogsOnce) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    CollisionWorld world;
    world.add(proxy(1, Circle{{0, 0}, 1}));
    struct Case {
        Vec2 centre;
        float radius;
    };
    const std::vector<Case> cases = {{{kNaN, 0}, kTap},
                                     {{0, std::numeric_limits<float>::infinity()}, kTap},
                                     {{0, 0}, kNaN},
                                     {{0, 0}, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(cast(world, c.centre, kAllLayers, 6, c.radius), Names{}) << c.centre.x << " r " << c.radius;
        // A sound cast right after a bad one shows that the world still answers.
        EXPECT_EQ(cast(world, {0, 0}), Names({1}));
    }
    EXPECT_EQ(logLines(), 1) << log_.text();
}

}  // namespace
}  // namespace engine
