// The frame loop's own cost: Engine::step over objects whose components do nothing each frame, beside a plain
// loop making the same virtual calls (a step and a late step per component), so the ratio reads as overhead.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object_tweens.h"

namespace {

class IdleComponent : public engine::Component {
protected:
    void onStep() override {}
    void onLateStep() override {}
};

void BM_FrameLoop(benchmark::State& state) {
    engine::Engine engine;
    for (int i = 0; i < state.range(0); ++i) engine.createObject("Idle").addComponent<IdleComponent>();
    engine.step(1.0 / 60);  // runs the starts
    for (auto _ : state) engine.step(1.0 / 60);
}

struct Callee {
    virtual ~Callee() = default;
    virtual void step() = 0;
    virtual void lateStep() = 0;
};
struct IdleCallee : Callee {
    __attribute__((noinline)) void step() override { benchmark::ClobberMemory(); }
    __attribute__((noinline)) void lateStep() override { benchmark::ClobberMemory(); }
};

void BM_VirtualCallBaseline(benchmark::State& state) {
    std::vector<std::unique_ptr<Callee>> callees;
    for (int i = 0; i < state.range(0); ++i) callees.push_back(std::make_unique<IdleCallee>());
    for (auto _ : state) {
        for (auto& c : callees) c->step();
        for (auto& c : callees) c->lateStep();
    }
}

// A frame with 1,000 objects whose scale is tweened back and forth for ever, beside a plain loop doing the
// same out-quad interpolation on an array of scales.
void BM_FrameWithTweens(benchmark::State& state) {
    engine::Engine engine;
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject& o = engine.createObject("Tweened");
        engine::tweenScale(o, 2.0f, 1.0f).setLoops(engine::kEndlessLoops, engine::LoopType::Yoyo);
    }
    engine.step(1.0 / 60);
    for (auto _ : state) engine.step(1.0 / 60);
}

void BM_TweenBaseline(benchmark::State& state) {
    std::vector<engine::Vec3> scales(static_cast<size_t>(state.range(0)), engine::Vec3{1, 1, 1});
    double t = 0;
    for (auto _ : state) {
        t += 1.0 / 60;
        const float phase = static_cast<float>(t - static_cast<long>(t));
        const float eased = 1 - (1 - phase) * (1 - phase);
        for (auto& s : scales) s = engine::lerp(engine::Vec3{1, 1, 1}, engine::Vec3{2, 2, 2}, eased);
        benchmark::DoNotOptimize(scales.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_FrameLoop)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenBaseline)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VirtualCallBaseline)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Keeps each run's time per iteration so the summary can put a frame beside its baseline.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::map<std::string, double>> micros;  // args -> function -> us per frame
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                micros[r.run_name.args][r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    auto table = [&](const char* title, const char* measured, const char* baseline) {
        std::printf("\n%-22s %-8s %14s %14s %8s\n", title, "objects", "frame us", "baseline us", "ratio");
        for (auto& [objects, byName] : reporter.micros) {
            auto frame = byName.find(measured);
            auto base = byName.find(baseline);
            if (frame == byName.end() || base == byName.end()) continue;
            std::printf("%-22s %-8s %14.2f %14.2f %8.1f\n", "", objects.c_str(), frame->second, base->second,
                        base->second > 0 ? frame->second / base->second : 0.0);
        }
    };
    table("empty steps", "BM_FrameLoop", "BM_VirtualCallBaseline");
    table("running scale tweens", "BM_FrameWithTweens", "BM_TweenBaseline");
    return 0;
}
