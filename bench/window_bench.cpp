// What a player waits for in the window, beside the minimal SDL program (bench_sdl_minimal) from the same run:
// the title's first frame since process start, each stage's entry (asked for on the title, to the stage's
// first presented frame), a changed stage frame (the camera pans every frame), the peak memory of the
// title and of each stage and the CPU each uses idle (--idle-seconds, 5 by default). Each figure comes from
// a fresh child process, so start-up and peak memory are a first run's; figures are medians over --runs
// children.
//   xvfb-run -a -s "-screen 0 1600x900x24" env LOOKOUT_SOFTWARE_RENDER=1 ./build/release/bench_window_bench
#include <sys/resource.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/runner.h"
#include "engine/backends/sdl/sdl_backend.h"
#include "engine/core/object.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/base/log.h"
#include "engine/storage/data_folder.h"
#include "figures.h"
#include "process_clock.h"

namespace {

using Clock = std::chrono::steady_clock;
using Figures = std::map<std::string, double>;
constexpr int kTitle = 0;
const std::vector<int> kStages{1, 2};  // build numbers of stages 0 and 1

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Frames until one more is presented (an unchanged frame is skipped by the backend).
void frameUntilPresented(app::Runner& runner, engine::SdlBackend& backend) {
    const uint64_t before = backend.framesPresented();
    for (int i = 0; i < 600 && backend.framesPresented() == before; ++i) runner.frame();
}

// CPU seconds over `seconds` of frames at the game's own pace, nothing touched.
double idleCpu(app::Runner& runner, double seconds) {
    const double start = engine::cpuSeconds();
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (Clock::now() < end) runner.frame();
    return engine::cpuSeconds() - start;
}

// One child: the title, then the stage `buildNumber` when it is not the title. Prints "key value" lines.
int child(int buildNumber, int panFrames, double idleSeconds) {
    engine::log().set_level(spdlog::level::warn);
    const auto dataDir = std::filesystem::temp_directory_path() / ("lookout-window-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir);
    engine::setDataFolder(dataDir);
    engine::Assets::setRoot(LOOKOUT_ASSET_DIR);
    std::unique_ptr<engine::SdlBackend> backend = engine::SdlBackend::open({});
    if (!backend) return 1;
    {
        engine::Engine eng;
        backend->attach(eng);
        app::Runner runner(*backend, eng);
        eng.loadSceneNow(kTitle);
        frameUntilPresented(runner, *backend);
        std::printf("first_frame_ms %.1f\n", engine::secondsSinceProcessStart() * 1000);
        for (int i = 0; i < 30; ++i) runner.frame();
        if (buildNumber == kTitle) std::printf("idle_cpu_s %.3f\n", idleCpu(runner, idleSeconds));
        if (buildNumber != kTitle) {
            const auto asked = Clock::now();
            double loadedMs = 0;
            eng.onSceneLoaded = [&](engine::Scene&) { loadedMs = msSince(asked); };
            eng.loadScene(buildNumber);
            // The frame that switches scenes presents the stage's first frame when nothing holds it back.
            uint64_t shown = backend->framesPresented();
            for (int i = 0; i < 600 && eng.activeScene().buildIndex() != buildNumber; ++i) {
                shown = backend->framesPresented();
                runner.frame();
            }
            if (backend->framesPresented() == shown) frameUntilPresented(runner, *backend);
            std::printf("entry_ms %.1f\n", msSince(asked));
            std::printf("entry_loaded_ms %.1f\n", loadedMs);  // the scene is live, not yet drawn
            for (int i = 0; i < 30; ++i) runner.frame();
            std::vector<double> frames;
            // The main camera follows the virtual one, which a player's drag moves.
            if (engine::GameObject* camera = eng.findWithTag("VirtualCamera")) {
                for (int i = 0; i < panFrames; ++i) {
                    // Back and forth by a tenth of a unit: the same pictures, a new view every frame.
                    engine::Vec3 p = camera->transform().position();
                    p.x += (i / 20) % 2 ? -0.1f : 0.1f;
                    camera->transform().setPosition(p);
                    eng.step(1.0 / 60);
                    const uint64_t shown = backend->framesPresented();
                    const auto start = Clock::now();
                    backend->draw(eng);
                    if (backend->framesPresented() > shown) frames.push_back(msSince(start));
                }
            }
            std::printf("changed_frame_ms %.2f\n", median(frames));
            std::printf("changed_frames %zu\n", frames.size());
            for (int i = 0; i < 60; ++i) runner.frame();  // the camera settles
            std::printf("idle_cpu_s %.3f\n", idleCpu(runner, idleSeconds));
        }
        std::printf("peak_rss_mb %.1f\n", peakMegabytes());
        std::printf("picture_cache_mb %.1f\n", double(backend->frameRenderer().textures().bytes()) / (1 << 20));
    }
    backend.reset();
    engine::setDataFolder({});
    std::filesystem::remove_all(dataDir);
    return 0;
}

// Median of each figure over `runs` runs of the command.
Figures medians(const std::string& command, int runs) {
    std::map<std::string, std::vector<double>> all;
    for (int i = 0; i < runs; ++i)
        for (const auto& [key, value] : bench::runAndReadFigures(command)) all[key].push_back(value);
    Figures out;
    for (const auto& [key, values] : all) out[key] = median(values);
    return out;
}

void row(const std::string& what, double game, double minimal, const char* goal) {
    if (minimal > 0) std::printf("%-36s %10.2f %12.2f %7.2f  %s\n", what.c_str(), game, minimal, game / minimal, goal);
    else std::printf("%-36s %10.2f %12s %7s  %s\n", what.c_str(), game, "-", "-", goal);
}

}  // namespace

int main(int argc, char** argv) {
    int buildNumber = -1, runs = 5, panFrames = 240;
    double idleSeconds = 5;
    CLI::App cli{"what a player waits for in the window, beside a minimal SDL program"};
    cli.add_option("--child", buildNumber, "run one child: the title (0) or a stage's build number");
    cli.add_option("--runs", runs, "children per figure; the median is shown")->check(CLI::PositiveNumber);
    cli.add_option("--pan-frames", panFrames, "changed frames timed on each stage")->check(CLI::PositiveNumber);
    cli.add_option("--idle-seconds", idleSeconds, "idle stretch on the title and each stage")->check(CLI::PositiveNumber);
    CLI11_PARSE(cli, argc, argv);
    if (buildNumber >= 0) return child(buildNumber, panFrames, idleSeconds);

    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    const std::string minimalBinary = (std::filesystem::path(self).parent_path() / "bench_sdl_minimal").string();
    const Figures minimal = medians(minimalBinary + " --seconds " + std::to_string(idleSeconds), runs);
    const std::string options = " --pan-frames " + std::to_string(panFrames) + " --idle-seconds " + std::to_string(idleSeconds);
    const Figures title = medians(self + " --child 0" + options, runs);
    const char* software = std::getenv("LOOKOUT_SOFTWARE_RENDER");
    std::printf("\n%s renderer choice, medians of %d runs\n", software && std::string(software) == "1" ? "software" : "default", runs);
    std::printf("%-36s %10s %12s %7s  %s\n", "figure", "game", "sdl_minimal", "ratio", "goal");
    const double minimalFirst = minimal.count("first_frame_ms") ? minimal.at("first_frame_ms") : 0;
    const double minimalPeak = minimal.count("peak_rss_mb") ? minimal.at("peak_rss_mb") : 0;
    const double minimalFrame = minimal.count("frame_ms") ? minimal.at("frame_ms") : 0;
    row("title first frame, ms since start", title.count("first_frame_ms") ? title.at("first_frame_ms") : 0, minimalFirst, "<= 2.5x");
    row("title peak memory, MB", title.count("peak_rss_mb") ? title.at("peak_rss_mb") : 0, minimalPeak, "<= 40 MB");
    const double minimalCpu = minimal.count("cpu_seconds") ? minimal.at("cpu_seconds") : 0;
    row("title idle CPU, s", title.count("idle_cpu_s") ? title.at("idle_cpu_s") : 0, minimalCpu, "no worse than before");
    for (int stage : kStages) {
        const Figures f = medians(self + " --child " + std::to_string(stage) + options, runs);
        const std::string name = "stage " + std::to_string(stage - 1);
        auto get = [&](const char* key) { return f.count(key) ? f.at(key) : 0.0; };
        row(name + " entry, ms", get("entry_ms"), 0, "<= 150 ms");
        row(name + " of it loading the scene, ms", get("entry_loaded_ms"), 0, "");
        row(name + " changed frame, ms", get("changed_frame_ms"), minimalFrame, "<= 8 ms");
        row(name + " peak memory, MB", get("peak_rss_mb"), minimalPeak, "<= 60 MB");
        row(name + " of it in pictures, MB", get("picture_cache_mb"), 0, "");
        row(name + " idle CPU, s", get("idle_cpu_s"), minimalCpu, "no worse than before");
    }
    return 0;
}
