// One tap-sized circle cast against 100, 1,000 and 10,000 colliders spread over a large picture, next to a
// brute-force loop running the same exact test on every collider. Prints microseconds per cast and the ratio.
// The component lines cast through the engine's physics against collider components on scene objects:
// once with nothing moved since the last cast, and once after one object moved, which re-syncs them all.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "engine/core/engine.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_world.h"
#include "engine/physics/physics_2d.h"

namespace {

using namespace engine;

constexpr float kTap = 0.28f;
// Bits 0 and 1 select layers 0 and 1. Layers are drawn from 0 to 3, so about half of the colliders
// can never be hit.
constexpr uint32_t kMask = 0b0011;
constexpr Vec2 kPicture(400, 240);

// One set of colliders held twice: `world` and `proxies` are filled from the same values and are
// cast at from the same `taps`, so the two times can be divided.
struct Scene {
    CollisionWorld world;
    std::vector<Proxy> proxies;
    std::vector<Vec2> taps;
};

// The calls to rng inside the parentheses of `at` run in an order the language leaves open, so a
// seed gives the same layout on each run of one build but may give another with a different
// compiler.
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
            // The outline is 3 by 3 with `at` as its lower left corner, so s / 3 makes the outer
            // side s: for s = 1.5 the factor is 0.5 and the point (3, 3) lands at `at` + (1.5,
            // 1.5).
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
        // The capacity test comes after the distance, so a full `out` does not end the loop: each
        // enabled collider on the mask is still measured, and further hits are dropped. A distance
        // of exactly kTap is a hit.
        if (distance <= kTap && count < static_cast<int>(out.size())) out[count++] = {p.owner, {}, distance};
    }
    return count;
}

// Counts without a cap, where bruteForceCast stops at six, because scene() needs the full number
// to check the tree against.
int bruteForceCount(const std::vector<Proxy>& proxies, Vec2 centre) {
    int count = 0;
    for (const Proxy& p : proxies)
        count += p.enabled && (kMask & (1u << p.layer)) && circleOverlapsShape(p.shape, centre, kTap);
    return count;
}

// Built once per collider count and kept, because the library may call a benchmark function
// several times while it settles on an iteration count. No entry is ever erased, so the returned
// reference stays valid.
const Scene& scene(int colliders) {
    static std::map<int, std::unique_ptr<Scene>> scenes;
    auto& slot = scenes[colliders];
    if (slot) return *slot;
    slot = std::make_unique<Scene>();
    std::mt19937 rng(static_cast<unsigned>(colliders));
    for (int i = 0; i < colliders; ++i) {
        // About one in ten is disabled, so both sides have colliders to reject as well as to test.
        Proxy p{randomShape(rng), static_cast<uint32_t>(rng() % 4), rng() % 10 != 0, static_cast<int64_t>(rng() % 8),
                Handle{static_cast<uint32_t>(i + 1), 1}};
        // The world must take `p` before the move below, which may leave its shape empty.
        slot->world.add(p);
        slot->proxies.push_back(std::move(p));
    }
    std::uniform_real_distribution<float> x(0, kPicture.x), y(0, kPicture.y);
    for (int i = 0; i < 1024; ++i) slot->taps.emplace_back(x(rng), y(rng));
    // Both sides must find the same hits, or the comparison means nothing.
    std::vector<CastHit> all(colliders);
    for (Vec2 tap : slot->taps) {
        // `all` has a slot for each collider, so the tree's count is not held to the six slots of
        // the timed casts. One tap with a different count ends the program before this scene is
        // timed.
        if (slot->world.circleCast(tap, kTap, kMask, all) != bruteForceCount(slot->proxies, tap)) {
            std::fprintf(stderr, "tree and brute force disagree at (%g, %g)\n", tap.x, tap.y);
            std::exit(1);
        }
    }
    return *slot;
}

// `mover` points at an object owned by the `engine` beside it, so it is valid for as long as this
// struct lives.
struct ComponentScene {
    Engine engine;
    std::vector<Vec2> taps;
    GameObject* mover = nullptr;
};

// The same spread of shapes as scene(), as collider components on their own objects.
ComponentScene& componentScene(int colliders) {
    // Never destroyed: at exit the handle table may already be gone when the engines would tear down.
    static auto& scenes = *new std::map<int, std::unique_ptr<ComponentScene>>;
    auto& slot = scenes[colliders];
    if (slot) return *slot;
    slot = std::make_unique<ComponentScene>();
    // The seed matches scene(), but the numbers are drawn in another order, so the two layouts
    // share their ranges and proportions, not their exact shapes.
    std::mt19937 rng(static_cast<unsigned>(colliders));
    std::uniform_real_distribution<float> x(0, kPicture.x), y(0, kPicture.y), size(0.2f, 1.5f), turn(0, 360);
    for (int i = 0; i < colliders; ++i) {
        GameObject& o = slot->engine.createObject("Item");
        o.transform().setLocalPosition({x(rng), y(rng), static_cast<float>(rng() % 8)});
        // Each object is turned, whatever its collider, while randomShape turns only boxes.
        o.transform().setLocalRotation(turn(rng));
        o.layer = static_cast<int>(rng() % 4);
        Collider2D* c = nullptr;
        switch (rng() % 3) {
            case 0: c = &o.addComponent<CircleCollider2D>(); static_cast<CircleCollider2D*>(c)->radius = size(rng); break;
            case 1: c = &o.addComponent<BoxCollider2D>(); static_cast<BoxCollider2D*>(c)->size = {size(rng) * 2, size(rng) * 2}; break;
            default: {
                // The division is done here once, so a drawn size of 1.5 gives s = 0.5 and a U 1.5
                // wide. The points stay local, and the object's transform places them.
                const float s = size(rng) / 3;
                auto& polygon = o.addComponent<PolygonCollider2D>();
                polygon.points = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
                for (Vec2& p : polygon.points) p = p * s;
                c = &polygon;
            }
        }
        if (rng() % 10 == 0) c->setEnabled(false);
        // Overwritten on each pass, so the last object created is the one that moves.
        slot->mover = &o;
    }
    for (int i = 0; i < 1024; ++i) slot->taps.emplace_back(x(rng), y(rng));
    std::array<CastHit, 6> hits;
    physics2D(slot->engine).circleCast({0, 0}, kTap, kMask, hits);  // first sync outside the timing
    return *slot;
}

void componentCast(benchmark::State& state) {
    // The engine is shared with componentCastAfterMove. Each move there is followed by a cast, so
    // no move is left waiting for this benchmark's first one.
    ComponentScene& s = componentScene(static_cast<int>(state.range(0)));
    Physics2D& physics = physics2D(s.engine);
    std::array<CastHit, 6> hits;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(physics.circleCast(s.taps[i++ % s.taps.size()], kTap, kMask, hits));
        benchmark::ClobberMemory();
    }
}

void componentCastAfterMove(benchmark::State& state) {
    ComponentScene& s = componentScene(static_cast<int>(state.range(0)));
    Physics2D& physics = physics2D(s.engine);
    std::array<CastHit, 6> hits;
    size_t i = 0;
    for (auto _ : state) {
        // The move is inside the timed loop, so its own cost is counted too. `i` is advanced only
        // by the cast below, which puts the object at the very point about to be cast at: i = 1025
        // uses tap 1 for both.
        s.mover->transform().setLocalPosition({s.taps[i % s.taps.size()], 0});
        benchmark::DoNotOptimize(physics.circleCast(s.taps[i++ % s.taps.size()], kTap, kMask, hits));
        benchmark::ClobberMemory();
    }
}

void treeCast(benchmark::State& state) {
    const Scene& s = scene(static_cast<int>(state.range(0)));
    std::array<CastHit, 6> hits;
    size_t i = 0;
    for (auto _ : state) {
        // Cycling through the 1,024 taps spreads the casts over the picture. bruteForce also
        // starts at tap 0, so both sides visit the same points in the same order.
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

// Each Arg becomes part of the run's name, such as "treeCast/100", which printRatios rebuilds to
// find the time. The unit matters as well: the reported time is in it, and the table's headings
// say microseconds.
BENCHMARK(treeCast)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(bruteForce)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(componentCast)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(componentCastAfterMove)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The console table as usual, plus the times kept to print the ratio at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // Only plain runs are kept, not means or medians. With repetitions each run overwrites the
        // one before, so the last one reaches the ratio table.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration) micros_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }

    void printRatios() const {
        std::printf("\ncolliders  tree us/cast  brute force us/cast  brute force / tree  components us/cast"
                    "  components after a move us/cast\n");
        // Gives -1 for a benchmark that did not run, for example when a filter left it out, since
        // no real time is negative.
        const auto micros = [this](const char* name, int n) {
            std::string key = name;
            key += "/";
            key += std::to_string(n);
            const auto it = micros_.find(key);
            return it == micros_.end() ? -1.0 : it->second;
        };
        for (int n : {100, 1000, 10000}) {
            const double tree = micros("treeCast", n), brute = micros("bruteForce", n);
            // A row needs both sides of its ratio. The component columns are not required, and
            // print -1.000 when they are missing.
            if (tree < 0 || brute < 0) continue;
            std::printf("%9d  %12.3f  %19.3f  %18.1f  %18.3f  %32.3f\n", n, tree, brute, brute / tree,
                        micros("componentCast", n), micros("componentCastAfterMove", n));
        }
    }

private:
    std::map<std::string, double> micros_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has already taken the library's own flags out of argv, so whatever is left is a
    // mistyped or unknown one.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
