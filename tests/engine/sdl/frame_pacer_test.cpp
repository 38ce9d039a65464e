/*
 * Times FramePacer against the steady clock to check that it spaces frames evenly, sleeps while it
 * waits, and does not wait without a positive target.
 */
#include "engine/backends/sdl/frame_pacer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <thread>

namespace {

using engine::FramePacer;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// User plus system time of the calling thread alone, so other threads do not count.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    auto s = [](timeval t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return s(usage.ru_utime) + s(usage.ru_stime);
}

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

TEST(FramePacerTest, HoldsTheTargetRateBySleeping) {
    FramePacer pacer(100);
    // The first wait comes before timing starts; the ten after it should take 10 x 10 ms, with 5
    // ms of slack.
    pacer.waitForNextFrame();
    auto start = Clock::now();
    double cpuStart = cpuSeconds();
    for (int i = 0; i < 10; ++i) pacer.waitForNextFrame();
    double wall = secondsSince(start);
    EXPECT_GE(wall, 0.095);
    EXPECT_LT(wall, 0.5);
    EXPECT_LT(cpuSeconds() - cpuStart, wall * 0.2);
}

TEST(FramePacerTest, NoTargetMeansNoWaiting) {
    for (int fps : {0, -1}) {
        FramePacer pacer(fps);
        auto start = Clock::now();
        for (int i = 0; i < 100; ++i) pacer.waitForNextFrame();
        EXPECT_LT(secondsSince(start), 0.005) << fps;
    }
}

TEST(FramePacerTest, ALongFrameIsNotFollowedByABurst) {
    FramePacer pacer(100);
    pacer.waitForNextFrame();
    std::this_thread::sleep_for(milliseconds(60));
    // Takes up the 60 ms overrun. The next two waits must again last about 20 ms instead of
    // returning at once to catch up.
    pacer.waitForNextFrame();
    auto start = Clock::now();
    pacer.waitForNextFrame();
    pacer.waitForNextFrame();
    EXPECT_GE(secondsSince(start), 0.018);
}

}  // namespace
