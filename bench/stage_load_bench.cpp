// The time from a stage scene's file to its first frame, and the heap peak while it loads, each beside the
// same numbers for the demo scene measured in the same run, and their ratio; then the time from the file to
// its first drawn frame (every picture in view rasterised, off screen: the software renderer at 1280x720),
// beside the demo scene's.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include "engine/backends/sdl/sdl_backend.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/storage/data_folder.h"

// Every heap block is counted by its usable size, so the peak covers whatever the loader and the scene hold.
namespace {
std::atomic<long long> liveBytes{0};
std::atomic<long long> peakBytes{0};

void* counted(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    const long long now = liveBytes += static_cast<long long>(malloc_usable_size(p));
    long long peak = peakBytes.load();
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
    return p;
}
void uncounted(void* p) noexcept {
    if (!p) return;
    liveBytes -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}
}  // namespace

void* operator new(std::size_t n) { return counted(n); }
void* operator new[](std::size_t n) { return counted(n); }
void operator delete(void* p) noexcept { uncounted(p); }
void operator delete[](void* p) noexcept { uncounted(p); }
void operator delete(void* p, std::size_t) noexcept { uncounted(p); }
void operator delete[](void* p, std::size_t) noexcept { uncounted(p); }

namespace {

constexpr int kDemo = 14;
constexpr double kFrame = 1.0 / 60;

struct Load {
    double seconds = 0;
    double peakKiB = 0;  // above what was live before the load
};

std::filesystem::path dataDir() {
    return std::filesystem::temp_directory_path() / ("lookout-stage-load-bench-" + std::to_string(::getpid()));
}

// One load from a fresh engine and no save file, so every stage load is a first entry.
Load loadOnce(int buildNumber) {
    std::filesystem::remove(dataDir() / "ThereIsNoSaveFileHere.json");
    engine::Engine eng;
    const long long before = liveBytes.load();
    peakBytes = before;
    const auto t0 = std::chrono::steady_clock::now();
    eng.loadSceneNow(buildNumber);
    eng.step(kFrame);
    const auto t1 = std::chrono::steady_clock::now();
    return {std::chrono::duration<double>(t1 - t0).count(), static_cast<double>(peakBytes.load() - before) / 1024.0};
}

Load demo;

void measureDemo() {
    constexpr int kRuns = 20;
    for (int i = 0; i < kRuns; ++i) {
        const Load l = loadOnce(kDemo);
        demo.seconds += l.seconds / kRuns;
        demo.peakKiB = std::max(demo.peakKiB, l.peakKiB);
    }
}

void StageLoad(benchmark::State& state) {
    const int buildNumber = static_cast<int>(state.range(0));
    double seconds = 0, peak = 0;
    for (auto _ : state) {
        const Load l = loadOnce(buildNumber);
        seconds += l.seconds;
        peak = std::max(peak, l.peakKiB);
    }
    const double mean = seconds / static_cast<double>(state.iterations());
    state.counters["load_ms"] = mean * 1e3;
    state.counters["peak_KiB"] = peak;
    state.counters["demo_load_ms"] = demo.seconds * 1e3;
    state.counters["demo_peak_KiB"] = demo.peakKiB;
    state.counters["load_x_demo"] = demo.seconds > 0 ? mean / demo.seconds : 0;
    state.counters["peak_x_demo"] = demo.peakKiB > 0 ? peak / demo.peakKiB : 0;
}
// Build numbers: stage s is s + 1; the demo scene is 14.
// One load and its first drawn frame, from an empty picture cache, so every picture in view is made.
double drawnOnce(engine::SdlBackend& backend, int buildNumber) {
    std::filesystem::remove(dataDir() / "ThereIsNoSaveFileHere.json");
    engine::Engine eng;
    backend.attach(eng);
    backend.frameRenderer().textures().clear();
    const auto t0 = std::chrono::steady_clock::now();
    eng.loadSceneNow(buildNumber);
    eng.step(kFrame);
    backend.draw(eng);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

std::unique_ptr<engine::SdlBackend> window;
double demoDrawn = 0;

void StageFirstDrawnFrame(benchmark::State& state) {
    const int buildNumber = static_cast<int>(state.range(0));
    double seconds = 0;
    for (auto _ : state) seconds += drawnOnce(*window, buildNumber);
    const double mean = seconds / static_cast<double>(state.iterations());
    state.counters["drawn_ms"] = mean * 1e3;
    state.counters["demo_drawn_ms"] = demoDrawn * 1e3;
    state.counters["drawn_x_demo"] = demoDrawn > 0 ? mean / demoDrawn : 0;
}

BENCHMARK(StageLoad)->Arg(kDemo)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(5)->Arg(6)->Arg(7)->Arg(8)->Arg(9)->Arg(10)->Arg(11)->Arg(12)->Arg(13)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(StageFirstDrawnFrame)->Arg(kDemo)->DenseRange(1, 13)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    engine::Assets::setRoot(LOOKOUT_ASSET_DIR);
    std::filesystem::create_directories(dataDir());
    engine::setDataFolder(dataDir());
    measureDemo();
    engine::WindowSettings offscreen;
    offscreen.offscreen = true;
    offscreen.vsync = false;
    window = engine::SdlBackend::open(offscreen);
    if (!window) {
        std::fprintf(stderr, "no window for the drawn frames\n");
        return 1;
    }
    for (int i = 0; i < 3; ++i) demoDrawn += drawnOnce(*window, kDemo) / 3;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window.reset();
    engine::setDataFolder({});
    std::filesystem::remove_all(dataDir());
    return 0;
}
