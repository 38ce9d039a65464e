/*
 * Checks the headless backend's virtual clock by itself, then as the source of steps for a Runner
 * that drives an Engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/runner.h"
#include "engine/backends/headless/headless_backend.h"

namespace engine {
namespace {

TEST(HeadlessBackendTest, TheClockIsTheFrameCountTimesTheStepWithoutDrift) {
    HeadlessBackend backend(0.1);
    for (int i = 0; i < 100000; ++i) EXPECT_EQ(backend.nextFrameStep(), 0.1);
    // Exact equality needs the time to be worked out as count times step; adding 0.1 a hundred
    // thousand times would gather rounding error.
    EXPECT_EQ(backend.realTime(), 100000 * 0.1);
}

TEST(HeadlessBackendTest, AStepThatIsNotAPositiveNumberFallsBackToTheDefault) {
    for (double bad : {0.0, -0.5, std::nan(""), std::numeric_limits<double>::infinity()})
        EXPECT_EQ(HeadlessBackend(bad).frameStep(), HeadlessBackend::kDefaultStep) << bad;
}

TEST(HeadlessBackendTest, TheRunnerStepsTheEngineAtTheBackendsStepUntilQuitOrTheLimit) {
    HeadlessBackend backend(0.25);
    Engine engine;
    app::Runner runner(backend, engine);
    EXPECT_EQ(runner.runUntilQuit(8), 8u);
    EXPECT_DOUBLE_EQ(engine.time().time, 2.0);
    EXPECT_DOUBLE_EQ(runner.clock(), 2.0);

    backend.requestQuit();
    // The pending quit is seen before a frame runs, so the engine's count stays at 8.
    EXPECT_EQ(runner.runUntilQuit(8), 0u);
    EXPECT_EQ(engine.time().frameCount, 8u);
}

}  // namespace
}  // namespace engine
