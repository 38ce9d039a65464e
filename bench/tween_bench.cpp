// One tick of 1,000 running tweens, beside a plain loop that does the same interpolation on an array.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/handle.h"
#include "engine/tween/tween_manager.h"

namespace {

using namespace engine;

constexpr int kTweens = 1000;
constexpr float kStep = 1.0f / 60;

struct Body : Identified {
    Vec3 position;
};

void tickManager(benchmark::State& state) {
    // Declared before the manager, so the bodies outlive the tweens whose callbacks hold raw
    // pointers to them. Each body has its own allocation, so those pointers stay valid as the
    // vector grows.
    std::vector<std::unique_ptr<Body>> bodies;
    TweenManager tweens;
    for (int i = 0; i < kTweens; ++i) {
        Body* b = bodies.emplace_back(std::make_unique<Body>()).get();
        // Durations run from 0.5 s (i % 7 = 0) to 1.1 s (i % 7 = 6), which spreads the turnarounds
        // over different ticks. Endless loops keep the tweens running however many iterations are
        // timed.
        tweens.to(b->handle(), [b] { return b->position; }, [b](Vec3 v) { b->position = v; },
                  Vec3{float(i), 1, 0}, 0.5f + float(i % 7) * 0.1f)
            .setLoops(kEndlessLoops, LoopType::Yoyo);
    }
    for (auto _ : state) {
        tweens.tick(kStep);
        benchmark::ClobberMemory();
    }
}

// What each tween does per tick, written out by hand over flat arrays.
void plainLoop(benchmark::State& state) {
    struct Lane {
        Vec3 from, to;
        float time, duration;
        int loop;
    };
    std::vector<Lane> lanes;
    std::vector<Vec3> positions(kTweens);
    // Same targets and durations as in tickManager; change both together or the ratio compares
    // different work.
    for (int i = 0; i < kTweens; ++i) lanes.push_back({{}, {float(i), 1, 0}, 0, 0.5f + float(i % 7) * 0.1f, 0});
    for (auto _ : state) {
        for (int i = 0; i < kTweens; ++i) {
            Lane& l = lanes[i];
            l.time += kStep;
            // One subtraction is enough, as a step of 1/60 s is far shorter than the shortest
            // duration. Keeping the overshoot holds the rhythm: 0.51 of 0.5 s becomes 0.01 s into
            // the next leg.
            if (l.time >= l.duration) {
                l.time -= l.duration;
                l.loop ^= 1;
            }
            float p = l.time / l.duration;
            // On the way back progress is mirrored before easing, so 0.02 becomes 0.98 and the
            // lane retraces the same curve.
            if (l.loop) p = 1 - p;
            positions[i] = lerp(l.from, l.to, applyEase(Ease::OutQuad, p));
        }
        // Nothing reads the positions, so without these two calls the compiler could drop the
        // writes being timed.
        benchmark::DoNotOptimize(positions.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(tickManager)->Unit(benchmark::kMicrosecond);
BENCHMARK(plainLoop)->Unit(benchmark::kMicrosecond);

class Keeper : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // The adjusted time is in the benchmark's own unit, so both registrations must stay in
        // microseconds for the summary to be right. A repeated name keeps its last time.
        for (const Run& r : runs) microseconds[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> microseconds;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Keeper keeper;
    benchmark::RunSpecifiedBenchmarks(&keeper);
    benchmark::Shutdown();
    // A benchmark left out by a filter reads as 0 here, and the ratio line is then skipped.
    const double manager = keeper.microseconds["tickManager"], plain = keeper.microseconds["plainLoop"];
    if (manager > 0 && plain > 0) {
        std::printf("%d tweens: manager %.2f us per tick, plain loop %.2f us, ratio %.1fx\n", kTweens, manager,
                    plain, manager / plain);
    }
    return 0;
}
