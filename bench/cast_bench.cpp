// One tap-sized circle cast against 100, 1,000 and 10,000 colliders spread over a large picture, next to a
// brute-force loop running the same exact test on every collider. Prints microseconds per cast and the ratio.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "engine/physics/collision_world.h"

namespace {

using namespace engine;

constexpr float kTap = 0.28f;
constexpr uint32_t kMask = 0b0011;
constexpr Vec2 kPicture(400, 240);

struct Scene {
    CollisionWorld world;
    std::vector<Proxy> proxies;
    std::vector<Vec2> taps;
};

Shape randomShape(std::mt19937& rng) {
    std::uniform_real_distribution<float> x(0, kPicture.x), y(0, kPicture.y), size(0.2f, 1.5f), turn(0, 360);
    const Vec2 at(x(rng), y(rng));
    switch (rng() % 3) {
        case 0:
            return Circle{at, size(rng)};
        case 1:
            return Box{at, {size(rng), size(rng)}, turn(rng)};
        default: {
            const float s = size(rng);  // a "U" with a notch
            Polygon u{{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}};
            for (Vec2& p : u.points) p = at + p * (s / 3);
            return u;
        }
    }
}

int bruteForceCast(const std::vector<Proxy>& proxies, Vec2 centre, std::array<CastHit, 6>& out) {
    // Keeps the first hits without ranking them: with a handful of hits ranking costs next to nothing.
    int count = 0;
    for (const Proxy& p : proxies) {
        if (!p.enabled || !(kMask & (1u << p.layer))) continue;
        const float distance = distanceToShape(p.shape, centre);
        if (distance <= kTap && count < static_cast<int>(out.size())) out[count++] = {p.owner, {}, distance};
    }
    return count;
}

int bruteForceCount(const std::vector<Proxy>& proxies, Vec2 centre) {
    int count = 0;
    for (const Proxy& p : proxies)
        count += p.enabled && (kMask & (1u << p.layer)) && circleOverlapsShape(p.shape, centre, kTap);
    return count;
}

const Scene& scene(int colliders) {
    static std::map<int, std::unique_ptr<Scene>> scenes;
    auto& slot = scenes[colliders];
    if (slot) return *slot;
    slot = std::make_unique<Scene>();
    std::mt19937 rng(static_cast<unsigned>(colliders));
    for (int i = 0; i < colliders; ++i) {
        Proxy p{randomShape(rng), static_cast<uint32_t>(rng() % 4), rng() % 10 != 0, static_cast<int64_t>(rng() % 8),
                Handle{static_cast<uint32_t>(i + 1), 1}};
        slot->world.add(p);
        slot->proxies.push_back(std::move(p));
    }
    std::uniform_real_distribution<float> x(0, kPicture.x), y(0, kPicture.y);
    for (int i = 0; i < 1024; ++i) slot->taps.emplace_back(x(rng), y(rng));
    // Both sides must find the same hits, or the comparison means nothing.
    std::vector<CastHit> all(colliders);
    for (Vec2 tap : slot->taps) {
        if (slot->world.circleCast(tap, kTap, kMask, all) != bruteForceCount(slot->proxies, tap)) {
            std::fprintf(stderr, "tree and brute force disagree at (%g, %g)\n", tap.x, tap.y);
            std::exit(1);
        }
    }
    return *slot;
}

void treeCast(benchmark::State& state) {
    const Scene& s = scene(static_cast<int>(state.range(0)));
    std::array<CastHit, 6> hits;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.world.circleCast(s.taps[i++ % s.taps.size()], kTap, kMask, hits));
        benchmark::ClobberMemory();
    }
}

void bruteForce(benchmark::State& state) {
    const Scene& s = scene(static_cast<int>(state.range(0)));
    std::array<CastHit, 6> hits;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bruteForceCast(s.proxies, s.taps[i++ % s.taps.size()], hits));
        benchmark::ClobberMemory();
    }
}

BENCHMARK(treeCast)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(bruteForce)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The console table as usual, plus the times kept to print the ratio at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration) micros_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }

    void printRatios() const {
        std::printf("\ncolliders  tree us/cast  brute force us/cast  brute force / tree\n");
        for (int n : {100, 1000, 10000}) {
            const auto tree = micros_.find("treeCast/" + std::to_string(n));
            const auto brute = micros_.find("bruteForce/" + std::to_string(n));
            if (tree == micros_.end() || brute == micros_.end()) continue;
            std::printf("%9d  %12.3f  %19.3f  %18.1f\n", n, tree->second, brute->second, brute->second / tree->second);
        }
    }

private:
    std::map<std::string, double> micros_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
