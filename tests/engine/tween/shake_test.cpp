/*
 * Records the position at each tick of a shake and checks the shape of the motion: it returns to
 * its start, stays within its strength, fades, turns within its randomness and repeats for a given
 * seed. record() plays a whole shake on a body, and swings() builds on it with ticks timed so that
 * the samples are the swing points themselves. The fixture's manager has a fixed seed, so the
 * random directions are the same from run to run.
 */
#include <cmath>
#include <limits>

#include "tween_fixture.h"

namespace engine::tweentest {
namespace {

using ShakeTest = TweenFixture;

// Takes the angle from the dot product over the two lengths. The clamp is needed because rounding
// can push the cosine just past 1, where acos gives NaN. A zero-length vector makes 0 / 0, which
// fmin turns into 1, so the angle reads as 0.
float angleDegrees(Vec3 a, Vec3 b) {
    const float c = (a.x * b.x + a.y * b.y + a.z * b.z) / (a.length() * b.length());
    return std::acos(std::fmax(-1.0f, std::fmin(1.0f, c))) / kDegToRad;
}

// The value at every tick of a whole shake, from `origin`.
std::vector<Vec3> record(TweenManager& tweens, Body& b, Vec3 origin, const ShakeSettings& s,
                         float step, Ease ease = kDefaultEase) {
    b.position = origin;
    Tween t = tweens.shake(b.handle(), positionOf(&b), setPositionOf(&b), s).setEase(ease);
    std::vector<Vec3> seen;
    // Ends when the tween does, so the settings must describe a finite shake. The last value
    // recorded is the one the shake leaves behind.
    while (t.isActive()) {
        tweens.tick(step);
        seen.push_back(b.position);
    }
    return seen;
}

struct ShakeCase {
    const char* name;
    ShakeSettings settings;
};

TEST_F(ShakeTest, EndsWhereItStartedAndStaysWithinStrength) {
    // The braces read duration, strength by axis, vibrato, randomness in degrees, snapping,
    // fade-out and directions.
    const std::vector<ShakeCase> cases = {
        {"tap shake", {0.15f, {0.2f, 0.2f, 0.2f}, 1, 90, false, true, ShakeDirections::Harmonic}},
        {"counter shake", {0.25f, {0.35f, 0.35f, 0.35f}, 2, 90, false, true, ShakeDirections::Harmonic}},
        {"camera hit", {0.1f, {1, 1, 1}, 5, 90, false, true, ShakeDirections::FullyRandom}},
        {"long, flat on z", {2, {0.5f, 1.5f, 0}, 20, 45, false, false, ShakeDirections::FullyRandom}},
        {"no randomness", {1, {0.3f, 0.1f, 0.2f}, 10, 0, false, true, ShakeDirections::Harmonic}},
        {"snapping", {1, {3, 3, 3}, 10, 90, true, false, ShakeDirections::FullyRandom}},
    };
    // x and y are deliberately not whole numbers, so a snapped value cannot be mistaken for the
    // origin.
    const Vec3 origin{1.25f, -0.75f, 2};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Vec3> seen = record(tweens, *body, origin, c.settings, 1.0f / 60);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back(), origin);
        Vec3 widest{};
        for (const Vec3& v : seen) {
            const Vec3 off = v - origin;
            const Vec3 s = c.settings.strength;
            // Snapping rounds to whole numbers, which may reach up to half a unit further.
            const float slack = c.settings.snapping ? 0.5f : 1e-5f;
            EXPECT_LE(std::fabs(off.x), s.x + slack);
            EXPECT_LE(std::fabs(off.y), s.y + slack);
            EXPECT_LE(std::fabs(off.z), s.z + slack);
            widest = {std::fmax(widest.x, std::fabs(off.x)), std::fmax(widest.y, std::fabs(off.y)),
                      std::fmax(widest.z, std::fabs(off.z))};
            // The final value is left out because it is the exact origin, 1.25 and -0.75, not a
            // rounded point. Comparing addresses skips just that element, even if an earlier one
            // has an equal value.
            if (c.settings.snapping && &v != &seen.back()) {
                EXPECT_EQ(v.x, std::round(v.x));
                EXPECT_EQ(v.y, std::round(v.y));
            }
        }
        // A shake that stood still would pass the limits above.
        EXPECT_GT(widest.x + widest.y + widest.z, 0) << "it never moved";
        // An axis without strength must not move at all; the slack above would let a tiny drift
        // through.
        if (c.settings.strength.z == 0) {
            EXPECT_EQ(widest.z, 0);
        }
    }
}

// With linear progress and ticks that land on the swings, each recorded value is one swing's offset.
std::vector<Vec3> swings(TweenManager& tweens, Body& b, ShakeSettings s) {
    // One tick lasts one swing: a 1 s shake of vibrato 8 has 8 points, so it ticks every 0.125 s
    // and yields 7 swings and the return.
    const int count = shakePointCount(s);
    std::vector<Vec3> seen = record(tweens, b, {}, s, s.duration / float(count), Ease::Linear);
    seen.resize(count - 1);  // the last one is the return to the start
    return seen;
}

TEST_F(ShakeTest, FadeOutShrinksTheSwingsAndOtherwiseTheyKeepFullStrength) {
    const float strength = 0.5f;
    ShakeSettings s{1, {strength, strength, strength}, 8, 90, false, true, ShakeDirections::FullyRandom};
    const std::vector<Vec3> fading = swings(tweens, *body, s);
    ASSERT_EQ(fading.size(), 7u);
    // The first swing has full strength, measured as the length of the offset and not axis by
    // axis.
    EXPECT_NEAR(fading.front().length(), strength, 1e-4f);
    for (size_t i = 1; i < fading.size(); ++i) EXPECT_LT(fading[i].length(), fading[i - 1].length());

    s.fadeOut = false;
    for (const Vec3& swing : swings(tweens, *body, s)) EXPECT_NEAR(swing.length(), strength, 1e-4f);
}

TEST_F(ShakeTest, HarmonicSwingsStayOnOneLineWhileFullyRandomOnesWander) {
    const float randomness = 10;
    ShakeSettings s{2, {1, 1, 1}, 10, randomness, false, false, ShakeDirections::Harmonic};
    const std::vector<Vec3> harmonic = swings(tweens, *body, s);
    for (size_t i = 1; i < harmonic.size(); ++i) {
        // Swings alternate sides, so odd ones are compared with the reverse of the first. Two
        // swings that may each lean 10 degrees off a shared line can be 20 degrees apart, hence
        // twice the randomness.
        const Vec3 line = i % 2 == 0 ? harmonic[0] : -harmonic[0];
        EXPECT_LE(angleDegrees(harmonic[i], line), 2 * randomness + 1e-2f) << "swing " << i;
    }

    s.directions = ShakeDirections::FullyRandom;
    const std::vector<Vec3> wandering = swings(tweens, *body, s);
    float furthest = 0;
    for (size_t i = 1; i < wandering.size(); ++i) {
        // Here the limit is on the turn from one swing to the next: each lies within 10 degrees of
        // the reverse of the one before it.
        EXPECT_LE(angleDegrees(wandering[i], -wandering[i - 1]), randomness + 1e-2f) << "swing " << i;
        // Measured against the first swing, the small turns accumulate and must pass the 20
        // degrees that bound the harmonic shake.
        furthest = std::fmax(furthest, angleDegrees(wandering[i], i % 2 == 0 ? wandering[0] : -wandering[0]));
    }
    EXPECT_GT(furthest, 2 * randomness);  // the turns add up
}

TEST_F(ShakeTest, SameSeedReplaysTheSameShake) {
    const ShakeSettings s{0.5f, {1, 1, 1}, 10, 90, false, true, ShakeDirections::FullyRandom};
    // 1234 is also the seed of the fixture's manager. The comparison holds because neither manager
    // has drawn a random number before its first recording.
    TweenManager again(1234), elsewhere(99);
    Body b1, b2, b3;
    const auto first = record(tweens, b1, {}, s, 1.0f / 60);
    EXPECT_EQ(record(again, b2, {}, s, 1.0f / 60), first);
    EXPECT_NE(record(elsewhere, b3, {}, s, 1.0f / 60), first);
    // The first recording used up part of the sequence; reseeding takes it back to the beginning.
    tweens.reseed(1234);
    EXPECT_EQ(record(tweens, b1, {}, s, 1.0f / 60), first);
}

TEST_F(ShakeTest, EndlessYoyoShakeKilledWithCompletingIsBackAtItsStart) {
    body->position = {1, 1, 1};
    ShakeSettings s{3, {0.035f, 0.035f, 0.035f}, 1, 1, false, false, ShakeDirections::Harmonic};
    Tween t = shake(*body, s).setLoops(kEndlessLoops, LoopType::Yoyo).setEase(Ease::Linear);
    // 7.5 s is two and a half plays of 3 s, so the kill comes in the middle of a swing, away from
    // the start.
    run(7.5f);
    EXPECT_TRUE(t.isActive());
    EXPECT_NE(body->position, (Vec3{1, 1, 1}));
    t.kill(true);
    EXPECT_EQ(body->position, (Vec3{1, 1, 1}));
}

TEST_F(ShakeTest, BadSettingsAreMadeSafe) {
    struct Case {
        const char* name;
        ShakeSettings settings;
    };
    // An infinite strength has no sensible limit to bring it to, so the last check expects that
    // shake to be refused, whereas the cases in the loop still play and end at their start.
    const float inf = std::numeric_limits<float>::infinity();
    for (const Case& c : {Case{"randomness above 180", {0.5f, {1, 1, 1}, 10, 720}},
                          Case{"negative randomness", {0.5f, {1, 1, 1}, 10, -5}},
                          Case{"negative vibrato", {0.5f, {1, 1, 1}, -3}},
                          Case{"huge vibrato", {10, {1, 1, 1}, 1 << 30}},
                          Case{"negative duration", {-1, {1, 1, 1}}}}) {
        SCOPED_TRACE(c.name);
        const std::vector<Vec3> seen = record(tweens, *body, {2, 2, 2}, c.settings, 1.0f / 8);
        EXPECT_EQ(seen.back(), (Vec3{2, 2, 2}));
    }
    EXPECT_FALSE(shake(*body, {1, {inf, 1, 1}}).isActive());
}

}  // namespace
}  // namespace engine::tweentest
