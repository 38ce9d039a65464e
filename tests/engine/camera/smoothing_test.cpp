/*
 * Steps `smoothDamp` over a shared table of glides and checks what must hold along the way: steady
 * progress, no overshoot, a capped speed and arrival at the target. The velocity is state that the
 * caller keeps and passes back in for the next step, so each glide starts with its own at zero.
 * Numbers, 2D and 3D vectors have their own overloads.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/base/smoothing.h"

namespace engine {
namespace {

struct Glide {
    float from, to, smoothTime, maxSpeed, dt;
};

const std::vector<Glide> kGlides = {
    {0, 10, 0.3f, kNoSpeedLimit, 1.0f / 60}, {5, -3, 0.01f, kNoSpeedLimit, 1.0f / 60},
    {2, 2.5f, 1.0f, kNoSpeedLimit, 1.0f / 30}, {0, 100, 0.2f, 50, 1.0f / 60},
    {-4, 4, 0.5f, 3, 0.1f},                  {1, 0, 0.3f, kNoSpeedLimit, 0.5f},  // a long frame stays stable
};

TEST(SmoothingTest, NumbersConvergeWithoutOvershootAndRespectTheSpeedLimit) {
    for (const Glide& g : kGlides) {
        float value = g.from, velocity = 0;
        // The sign lets the same comparisons serve rising and falling glides: a positive product
        // means movement toward the target or distance still to go.
        const float direction = g.to > g.from ? 1 : -1;
        for (int i = 0; i < 2000; ++i) {
            const float before = value;
            value = smoothDamp(value, g.to, velocity, g.smoothTime, g.maxSpeed, g.dt);
            EXPECT_GE((value - before) * direction, -1e-6f) << "moves away at step " << i;
            EXPECT_LE((g.to - value) * direction, std::abs(g.to - g.from) + 1e-6f);
            EXPECT_GE((g.to - value) * direction, -1e-6f) << "overshoot at step " << i;
            // The cap applies per step: 50 units a second at 1/60 s allows about 0.83, so the
            // glide from 0 to 100 needs at least 120 steps.
            EXPECT_LE(std::abs(value - before), g.maxSpeed * g.dt * 1.0001f + 1e-6f) << "too fast at step " << i;
        }
        EXPECT_NEAR(value, g.to, 1e-3f) << g.from << " to " << g.to;
    }
}

// The axes cover different distances, and the limit holds for the length of the whole move, not
// for each axis. The first glide runs from (0, 0, 1) to (10, 20, -1).
TEST(SmoothingTest, VectorsConvergeAlongTheLineAndRespectTheSpeedLimit) {
    for (const Glide& g : kGlides) {
        const Vec3 from(g.from, -g.from, 1), to(g.to, 2 * g.to, -1);
        Vec3 value = from, velocity{};
        Vec2 flat = from.xy(), flatVelocity{};
        for (int i = 0; i < 2000; ++i) {
            const Vec3 before = value;
            value = smoothDamp(value, to, velocity, g.smoothTime, g.maxSpeed, g.dt);
            flat = smoothDamp(flat, to.xy(), flatVelocity, g.smoothTime, g.maxSpeed, g.dt);
            EXPECT_LE((value - before).length(), g.maxSpeed * g.dt * 1.0001f + 1e-5f) << "too fast at step " << i;
            EXPECT_LE((to - value).length(), (to - from).length() + 1e-5f);
        }
        EXPECT_NEAR((value - to).length(), 0, 1e-3f);
        EXPECT_NEAR((flat - to.xy()).length(), 0, 1e-3f);
    }
}

// The values must come back exactly, with the velocity kept too; working out a speed as distance
// over time would give 0 / 0 here.
TEST(SmoothingTest, AZeroStepChangesNothing) {
    float velocity = 3;
    EXPECT_EQ(smoothDamp(1.0f, 9.0f, velocity, 0.01f, kNoSpeedLimit, 0), 1.0f);
    EXPECT_EQ(velocity, 3);
    Vec2 v2{1, 1};
    EXPECT_EQ(smoothDamp(Vec2{1, 2}, Vec2{5, 5}, v2, 0.3f, kNoSpeedLimit, 0), (Vec2{1, 2}));
    EXPECT_EQ(v2, (Vec2{1, 1}));
}

TEST(SmoothingTest, ShorterSmoothTimesGetThereSooner) {
    std::vector<int> stepsTaken;
    for (float smoothTime : {0.05f, 0.2f, 0.8f}) {
        float value = 0, velocity = 0;
        int steps = 0;
        // The step cap ends the loop even if the value never arrives.
        while (std::abs(value - 1) > 0.01f && steps < 10000) {
            value = smoothDamp(value, 1.0f, velocity, smoothTime, kNoSpeedLimit, 1.0f / 60);
            ++steps;
        }
        stepsTaken.push_back(steps);
    }
    EXPECT_LT(stepsTaken[0], stepsTaken[1]);
    EXPECT_LT(stepsTaken[1], stepsTaken[2]);
}

}  // namespace
}  // namespace engine
