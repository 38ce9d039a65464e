/*
 * Checks how two successive frames are turned into the boxes that must be drawn again. Each test
 * describes frames as lists of requests, with a fingerprint and the box each one reaches, and
 * hands them to one FrameDamage in order, since a frame is compared with the one given before it.
 * An empty result means nothing needs drawing, while no result means the whole window does. The
 * last test calls mergeBoxes directly and counts, pixel by pixel, what the joined boxes cover.
 * Boxes are half open: right and bottom lie just outside.
 */
#include "engine/backends/sdl/frame_damage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

using namespace engine;

constexpr PixelBox kScreen{0, 0, 400, 300};

// A changed fingerprint is what marks a request as drawn differently, even when its reach stays
// the same. cutBadly marks a copy that has to be redrawn whole once damage touches it.
RequestTrace request(uint64_t fingerprint, PixelBox reach, bool cutBadly = false) {
    RequestTrace r;
    r.fingerprint = fingerprint;
    r.reach = reach;
    r.cutBadly = cutBadly;
    return r;
}

// The parts form one list for the frame, and a request tells through its own parts count how many
// boxes it has there. Tests without particles leave the list empty.
FrameTrace frameOf(std::vector<RequestTrace> requests, std::vector<PixelBox> parts = {}) {
    FrameTrace f;
    f.screen = kScreen;
    f.requests = std::move(requests);
    f.parts = std::move(parts);
    return f;
}

// Compares without regard to the order in which boxes were found. The arguments are copies, so
// sorting leaves the caller's lists alone, and the four-iterator std::equal also fails on lists of
// different length. Sorting by left and top is enough because boxes that do not overlap cannot
// share a corner.
bool sameBoxes(std::vector<PixelBox> a, std::vector<PixelBox> b) {
    auto order = [](const PixelBox& p, const PixelBox& q) { return std::tie(p.left, p.top) < std::tie(q.left, q.top); };
    std::sort(a.begin(), a.end(), order);
    std::sort(b.begin(), b.end(), order);
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const PixelBox& p, const PixelBox& q) {
        return p.left == q.left && p.top == q.top && p.right == q.right && p.bottom == q.bottom;
    });
}

// Keeps the two special results apart in failure messages: no value is the whole window, an empty
// list is nothing.
std::string describe(const std::optional<std::vector<PixelBox>>& boxes) {
    if (!boxes) return "the whole window";
    std::ostringstream out;
    for (const PixelBox& b : *boxes) out << "(" << b.left << "," << b.top << ")-(" << b.right << "," << b.bottom << ") ";
    return boxes->empty() ? "nothing" : out.str();
}

TEST(FrameDamageTest, DamageIsWhereChangedRequestsWereAndAreOnWholeBlocks) {
    const PixelBox background{0, 0, 400, 300}, still{300, 200, 340, 240};
    struct Case {
        const char* what;
        FrameTrace before, after;
        SDL_Point block;
        std::optional<std::vector<PixelBox>> damage;
    };
    // With blocks of 4 by 3, the boxes (10,10)-(30,30) and (10,10)-(30,31) join to
    // (10,10)-(30,31). Left and top round down to 8 and 9, right and bottom round up to 32 and 33.
    // In the held case the damage (10,10)-(30,30) meets the copy at x 25, so the copy comes back
    // whole and only (10,10)-(25,30) is left beside it.
    const Case cases[] = {
        {"nothing changed", frameOf({request(1, background), request(2, still)}),
         frameOf({request(1, background), request(2, still)}), {1, 1}, std::vector<PixelBox>{}},
        {"a picture moved: where it was and where it is",
         frameOf({request(1, background), request(2, {10, 10, 30, 30})}),
         frameOf({request(1, background), request(3, {100, 10, 120, 30})}), {1, 1},
         std::vector<PixelBox>{{10, 10, 30, 30}, {100, 10, 120, 30}}},
        {"the same on blocks of 4 by 3", frameOf({request(2, {10, 10, 30, 30})}), frameOf({request(3, {10, 10, 30, 31})}),
         {4, 3}, std::vector<PixelBox>{{8, 9, 32, 33}}},
        {"a scaled copy the damage meets is held whole",
         frameOf({request(2, {10, 10, 30, 30}), request(5, {25, 0, 60, 50}, true)}),
         frameOf({request(3, {10, 10, 30, 30}), request(5, {25, 0, 60, 50}, true)}), {1, 1},
         std::vector<PixelBox>{{25, 0, 60, 50}, {10, 10, 25, 30}}},
        {"a scaled copy the damage misses stays out",
         frameOf({request(2, {10, 10, 30, 30}), request(5, {200, 0, 260, 50}, true)}),
         frameOf({request(3, {10, 10, 30, 30}), request(5, {200, 0, 260, 50}, true)}), {1, 1},
         std::vector<PixelBox>{{10, 10, 30, 30}}},
        {"another number of requests", frameOf({request(1, background)}), frameOf({request(1, background), request(2, still)}),
         {1, 1}, std::nullopt},
        {"most of the screen changed", frameOf({request(1, background)}), frameOf({request(9, background)}), {1, 1},
         std::nullopt},
    };
    for (const Case& c : cases) {
        // A new object for each case, so no frame of the case before is left to compare with.
        FrameDamage damage;
        EXPECT_FALSE(damage.compare(c.before, c.block)) << c.what << ": the first frame is drawn whole";
        const auto got = damage.compare(c.after, c.block);
        EXPECT_EQ(bool(got), bool(c.damage)) << c.what << ": " << describe(got);
        if (got && c.damage) {
            EXPECT_TRUE(sameBoxes(*got, *c.damage)) << c.what << ": " << describe(got);
        }
    }
}

// One box around both dots would span (10,10)-(304,214), about half of the 400 by 300 screen. The
// four dot places together are only 64 pixels.
TEST(FrameDamageTest, ParticlesDamageEachDotNotTheBoxAroundThem) {
    RequestTrace rain = request(1, {});
    rain.parts = 2;
    FrameTrace before = frameOf({rain}, {{10, 10, 14, 14}, {300, 200, 304, 204}});
    rain.fingerprint = 2;
    FrameTrace after = frameOf({rain}, {{10, 20, 14, 24}, {300, 210, 304, 214}});
    FrameDamage damage;
    damage.compare(before, {1, 1});
    const auto got = damage.compare(after, {1, 1});
    ASSERT_TRUE(got) << "the dots cover little of the screen";
    EXPECT_TRUE(sameBoxes(*got, {{10, 10, 14, 14}, {10, 20, 14, 24}, {300, 200, 304, 204}, {300, 210, 304, 214}})) << describe(got);
}

TEST(FrameDamageTest, ARequestThatStartsOrStopsBeingHiddenDamagesTheWholeWindow) {
    RequestTrace shown = request(1, {10, 10, 30, 30}), hidden = shown;
    hidden.hidden = true;
    FrameDamage damage;
    damage.compare(frameOf({shown}), {1, 1});
    EXPECT_FALSE(damage.compare(frameOf({hidden}), {1, 1}));
    // The hidden frame just compared is now the earlier one, so this call sees no change of state.
    EXPECT_TRUE(damage.compare(frameOf({hidden}), {1, 1})) << "hidden in both frames: nothing to compare";
    damage.forget();
    EXPECT_FALSE(damage.compare(frameOf({hidden}), {1, 1})) << "after forget() the next frame is drawn whole";
}

// A rain's hundred drops keep a box each when only what lies over the world's picture moved (each box is
// then a copy from that picture); under it, every box draws the world again, and they are gathered coarsely.
TEST(FrameDamageTest, ManyDropsOverTheWorldsPictureKeepABoxEach) {
    for (bool over : {true, false}) {
        RequestTrace world = request(1, kScreen), rain = request(1, {});
        rain.overPicture = over;
        rain.parts = 100;
        std::vector<PixelBox> before, after;
        for (int i = 0; i < 100; ++i) {
            const int x = 4 + (i % 10) * 39, y = 3 + (i / 10) * 29;
            // Each drop is 6 high and falls 9, which leaves 3 clear rows between its two places.
            // The next row of drops starts 29 lower, so none of the 200 boxes touch.
            before.push_back({x, y, x + 6, y + 6});
            after.push_back({x, y + 9, x + 6, y + 15});
        }
        FrameDamage damage;
        damage.compare(frameOf({world, rain}, before), {1, 1});
        rain.fingerprint = 2;
        const auto got = damage.compare(frameOf({world, rain}, after), {1, 1});
        EXPECT_EQ(damage.onlyOverPicture(), over);
        if (over) {
            ASSERT_TRUE(got) << "the drops cover a fraction of the screen";
            EXPECT_EQ(got->size(), 200u) << "each drop's two places are apart";
        } else {
            // Either answer will do here: the whole window, or a list within the limit.
            EXPECT_TRUE(!got || got->size() <= FrameDamage::kMaxBoxes) << describe(got);
        }
    }
}

TEST(FrameDamageTest, MergedBoxesCoverJustWhatTheBoxesCoverWithoutOverlapping) {
    struct Case {
        const char* what;
        std::vector<PixelBox> boxes, held;
        std::size_t count;  // the boxes expected, 0: any number
    };
    // The drop's two places cover 176 + 176 - 56 = 296 pixels and their joined box 9 x 36 = 324,
    // so joining adds 28. One box around the large box and its small neighbours would add
    // thousands.
    const Case cases[] = {
        {"neighbours in a row become one box", {{0, 0, 10, 10}, {10, 0, 20, 10}}, {}, 1},
        {"a drop's place in two frames becomes one box", {{100, 100, 108, 122}, {101, 114, 109, 136}}, {}, 1},
        {"a large box does not swallow the small ones at its edge",
         {{0, 0, 200, 100}, {195, 20, 205, 40}, {203, 30, 213, 50}, {211, 45, 221, 65}, {50, 95, 60, 115}}, {}, 0},
        {"overlapping boxes far from square", {{0, 0, 20, 10}, {15, 5, 30, 30}, {50, 50, 60, 60}}, {}, 0},
        {"a copy held whole stays whole in one box", {{0, 0, 30, 30}, {40, 40, 45, 45}}, {{20, 20, 50, 50}, {45, 45, 60, 55}}, 0},
    };
    // The boxes above must stay within 0 to 300 on both axes, as they index these grids directly.
    constexpr int kSide = 300;
    for (const Case& c : cases) {
        const std::vector<PixelBox> merged = mergeBoxes(c.boxes, c.held);
        std::vector<int> coveredBy(kSide * kSide, 0);
        std::vector<bool> wanted(kSide * kSide, false);
        for (const PixelBox& b : merged)
            for (int y = b.top; y < b.bottom; ++y)
                for (int x = b.left; x < b.right; ++x) ++coveredBy[y * kSide + x];
        for (const auto* list : {&c.boxes, &c.held})
            for (const PixelBox& b : *list)
                for (int y = b.top; y < b.bottom; ++y)
                    for (int x = b.left; x < b.right; ++x) wanted[y * kSide + x] = true;
        long twice = 0, missed = 0, extra = 0;
        for (int i = 0; i < kSide * kSide; ++i) {
            twice += coveredBy[i] > 1;
            missed += wanted[i] && coveredBy[i] == 0;
            extra += !wanted[i] && coveredBy[i] > 0;
        }
        EXPECT_EQ(twice, 0) << c.what << ": pixels in two boxes would be drawn twice: " << describe(merged);
        EXPECT_EQ(missed, 0) << c.what << ": " << describe(merged);
        if (c.count > 0) {
            EXPECT_EQ(merged.size(), c.count) << c.what << ": " << describe(merged);
        }
        // Held copies are exempt since they can force a large box. The two in the last case
        // overlap, so without drawing pixels twice one box must hold both, at least
        // (20,20)-(60,55).
        if (c.held.empty()) {
            // What a joined box adds stays small against what the boxes cover.
            EXPECT_LE(extra, 64) << c.what << ": " << describe(merged);
        }
        for (const PixelBox& h : c.held)
            EXPECT_TRUE(std::any_of(merged.begin(), merged.end(), [&](const PixelBox& b) { return b.contains(h); }))
                << c.what << ": a held box is cut: " << describe(merged);
    }
}

}  // namespace
