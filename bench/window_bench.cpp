// What a player waits for in the window, beside the minimal SDL program (bench_sdl_minimal) from the same run:
// the title's first frame since process start; each stage's entry as a player makes it (the title, the
// stage choice, a tap on the stage's play button, the loading panel and its wait) to the stage's first fully
// drawn frame; a changed stage frame (the camera pans every frame); the frames presented and the CPU used
// while nothing is touched (--idle-seconds); and the peak memory of the title and of each stage, panning
// included. Each figure comes from a fresh child process, so start-up and peak memory are a first run's;
// figures are medians over --runs children.
//   xvfb-run -a -s "-screen 0 1600x900x24" env LOOKOUT_SOFTWARE_RENDER=1 ./build/release/bench_window_bench
// --stages 0,3,9 picks stages; --child N runs one child (0: the title, else stage N - 1) and prints its figures.
#include <sys/resource.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/runner.h"
#include "engine/backends/sdl/sdl_backend.h"
#include "engine/base/log.h"
#include "engine/camera/camera.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/event_system.h"
#include "figures.h"
#include "game/state/DataSaveManager.h"
#include "game/ui/ChooseStage.h"
#include "process_clock.h"

namespace {

using Clock = std::chrono::steady_clock;
using Figures = std::map<std::string, double>;
constexpr int kTitle = 0;
constexpr int kStageCount = 13;  // stage s has build number s + 1
constexpr int kMaxFrames = 600;

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// Resident now, not the peak: where the memory goes between the title, a stage's entry and its panning.
double residentMegabytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// The value that `share` of the values do not exceed (0.5: the median).
double quantile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(double(values.size()) * share))];
}

double median(std::vector<double> values) { return quantile(std::move(values), 0.5); }

struct Window {
    app::Runner& runner;
    engine::SdlBackend& backend;
    engine::Engine& eng;

    // Frames until one more is presented (an unchanged frame is skipped by the backend).
    bool frameUntilPresented() {
        const uint64_t before = backend.framesPresented();
        for (int i = 0; i < kMaxFrames && backend.framesPresented() == before; ++i) runner.frame();
        return backend.framesPresented() > before;
    }

    // A finger lands on the element's centre for one frame; `released` runs just before the frame that
    // lifts it, the one in which the button acts.
    template <class Released>
    bool tap(const engine::GameObject& element, Released released) {
        const auto at = eng.service<engine::EventSystem>().screenCenterOf(element);
        if (!at) return false;
        auto& input = eng.service<engine::Input>();
        input.touchDown(0, *at);
        runner.frame();
        input.touchUp(0, *at);
        released();
        runner.frame();
        return true;
    }

    // One frame as the runner makes it, its own work timed apart from the wait for its turn: the step (a new
    // scene's start included) and the draw.
    struct Work {
        double stepMs, drawMs;
    };
    Work timedFrame() {
        backend.pollInput(eng);
        const double dt = backend.nextFrameStep();
        const auto start = Clock::now();
        eng.step(dt);
        const double stepMs = msSince(start);
        const auto drawn = Clock::now();
        backend.draw(eng);
        return {stepMs, msSince(drawn)};
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) runner.frame();
    }

    // CPU seconds and presented frames over `seconds` of frames at the game's own pace, nothing touched.
    void idle(double seconds) {
        const double start = engine::cpuSeconds();
        const uint64_t presented = backend.framesPresented();
        const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        while (Clock::now() < end) runner.frame();
        std::printf("idle_cpu_s %.3f\n", engine::cpuSeconds() - start);
        std::printf("idle_presents %llu\n", static_cast<unsigned long long>(backend.framesPresented() - presented));
    }
};

engine::Vec3 mainCameraPosition(engine::Engine& eng) {
    const engine::Camera* camera = engine::Camera::main(eng);
    return camera ? camera->transform().position() : engine::Vec3{};
}

bool samePlace(engine::Vec3 a, engine::Vec3 b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; }

// From the title: the stage choice opens, the stage's play button is tapped, and frames run until the
// stage's first frame is presented. Prints the entry figures; false when the stage could not be entered.
bool enterByButton(Window& w, int buildNumber) {
    if (!DataSaveManager::instance) return false;
    DataSaveManager::instance->UnlcokAllStageAndNoAds();
    engine::GameObject* start = w.eng.find("Canvas/StartButton");
    if (!start || !w.tap(*start, [] {})) return false;
    w.frames(30);  // the panel opens
    auto* choice = w.eng.findObjectOfType<ChooseStage>();
    const std::size_t stage = std::size_t(buildNumber - 1);
    if (!choice || stage >= choice->stageBn.size() || !choice->stageBn[stage] || !choice->changeScene) return false;
    engine::GameObject& play = choice->stageBn[stage]->gameObject();
    engine::Ref<engine::GameObject> loading = choice->changeScene->loading;

    Clock::time_point tapped;
    double loadingShownMs = -1, loadedMs = -1;
    int framesToLoading = 0;
    w.eng.onSceneLoaded = [&](engine::Scene&) { loadedMs = msSince(tapped); };
    uint64_t presented = w.backend.framesPresented();
    if (!w.tap(play, [&] { tapped = Clock::now(); })) return false;
    Window::Work first{0, 0};
    int madeBefore = 0;
    for (int i = 0; i < kMaxFrames && w.eng.activeScene().buildIndex() != buildNumber; ++i) {
        if (loadingShownMs < 0) {
            ++framesToLoading;
            if (loading && loading->activeInHierarchy() && w.backend.framesPresented() > presented) loadingShownMs = msSince(tapped);
        }
        presented = w.backend.framesPresented();
        const engine::TextureCache* opening = w.backend.frameRenderer().openingTextures();
        madeBefore = opening ? opening->loads() : 0;
        first = w.timedFrame();
    }
    // The pictures the first frame still had to make, the wait having made the rest.
    const int madeByFirst = w.backend.frameRenderer().textures().loads() - madeBefore;
    if (w.eng.activeScene().buildIndex() != buildNumber) return false;
    // The frame that switched scenes presented the stage's first frame unless nothing changed on screen.
    if (w.backend.framesPresented() == presented) {
        first.drawMs = 0;
        w.frameUntilPresented();
    }
    const double entryMs = msSince(tapped);
    const engine::Vec3 shownFrom = mainCameraPosition(w.eng);
    const int loadsAtEntry = w.backend.frameRenderer().textures().loads();
    // Fully drawn: the view does not move after it nor does the next frame need a picture the first lacked.
    w.frames(2);
    const int loadsAfter = w.backend.frameRenderer().textures().loads() - loadsAtEntry;
    w.frames(30);
    const bool viewKept = samePlace(shownFrom, mainCameraPosition(w.eng));
    std::printf("entry_ms %.1f\n", entryMs);
    std::printf("resident_after_entry_mb %.1f\n", residentMegabytes());
    std::printf("entry_loading_shown_ms %.1f\n", loadingShownMs);
    std::printf("entry_frames_to_loading %d\n", framesToLoading);
    std::printf("entry_scene_live_ms %.1f\n", loadedMs);
    std::printf("entry_first_frame_step_ms %.1f\n", first.stepMs);
    std::printf("entry_first_frame_draw_ms %.1f\n", first.drawMs);
    std::printf("entry_first_frame_pictures %d\n", madeByFirst);
    std::printf("entry_fully_drawn %d\n", viewKept && loadsAfter == 0 ? 1 : 0);
    std::printf("entry_pictures_after %d\n", loadsAfter);
    return true;
}

// The time of a changed frame while the virtual camera goes back and forth by a tenth of a unit: its median
// and 95th percentile, and the share of frames (game step and drawing) that miss a 60 Hz display's 16.7 ms.
void pan(Window& w, int panFrames) {
    std::vector<double> frames;
    int late = 0;
    if (engine::GameObject* camera = w.eng.findWithTag("VirtualCamera")) {
        for (int i = 0; i < panFrames; ++i) {
            engine::Vec3 p = camera->transform().position();
            p.x += (i / 20) % 2 ? -0.1f : 0.1f;
            camera->transform().setPosition(p);
            const auto stepped = Clock::now();
            w.eng.step(1.0 / 60);
            const uint64_t shown = w.backend.framesPresented();
            const auto start = Clock::now();
            w.backend.draw(w.eng);
            if (w.backend.framesPresented() > shown) frames.push_back(msSince(start));
            if (msSince(stepped) > 1000.0 / 60) ++late;
        }
    }
    std::printf("changed_frame_ms %.2f\n", median(frames));
    std::printf("changed_frame_p95_ms %.2f\n", quantile(frames, 0.95));
    std::printf("pan_frames_late_pct %.2f\n", panFrames > 0 ? 100.0 * late / panFrames : 0.0);
    std::printf("changed_frames %zu\n", frames.size());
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
    int status = 0;
    {
        engine::Engine eng;
        backend->attach(eng);
        app::Runner runner(*backend, eng);
        Window w{runner, *backend, eng};
        eng.loadSceneNow(kTitle);
        w.frameUntilPresented();
        std::printf("first_frame_ms %.1f\n", engine::secondsSinceProcessStart() * 1000);
        w.frames(30);
        std::printf("resident_title_mb %.1f\n", residentMegabytes());
        if (buildNumber == kTitle) {
            w.idle(idleSeconds);
        } else if (enterByButton(w, buildNumber)) {
            pan(w, panFrames);
            std::printf("resident_after_pan_mb %.1f\n", residentMegabytes());
            w.frames(60);  // the camera settles
            w.idle(idleSeconds);
        } else {
            std::fprintf(stderr, "stage %d could not be entered from the stage choice\n", buildNumber - 1);
            status = 1;
        }
        std::printf("peak_rss_mb %.1f\n", peakMegabytes());
        std::printf("picture_cache_mb %.1f\n", double(backend->frameRenderer().textures().bytes()) / (1 << 20));
    }
    backend.reset();
    engine::setDataFolder({});
    std::filesystem::remove_all(dataDir);
    return status;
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

double get(const Figures& f, const char* key) { return f.count(key) ? f.at(key) : 0.0; }

void row(const std::string& what, double game, double minimal, const char* goal) {
    if (minimal > 0) std::printf("%-40s %10.2f %12.2f %7.2f  %s\n", what.c_str(), game, minimal, game / minimal, goal);
    else std::printf("%-40s %10.2f %12s %7s  %s\n", what.c_str(), game, "-", "-", goal);
}

std::vector<int> parseStages(const std::string& list) {
    std::vector<int> stages;
    if (list.empty()) {
        for (int s = 0; s < kStageCount; ++s) stages.push_back(s);
        return stages;
    }
    std::size_t at = 0;
    while (at < list.size()) {
        const std::size_t comma = std::min(list.find(',', at), list.size());
        stages.push_back(std::stoi(list.substr(at, comma - at)));
        at = comma + 1;
    }
    return stages;
}

}  // namespace

int main(int argc, char** argv) {
    int buildNumber = -1, runs = 3, panFrames = 240;
    double idleSeconds = 3;
    std::string stageList;
    CLI::App cli{"what a player waits for in the window, beside a minimal SDL program"};
    cli.add_option("--child", buildNumber, "run one child: the title (0) or a stage's build number");
    cli.add_option("--runs", runs, "children per figure; the median is shown")->check(CLI::PositiveNumber);
    cli.add_option("--pan-frames", panFrames, "changed frames timed on each stage")->check(CLI::PositiveNumber);
    cli.add_option("--idle-seconds", idleSeconds, "idle stretch on the title and each stage")->check(CLI::PositiveNumber);
    cli.add_option("--stages", stageList, "stages to enter, e.g. 0,3,9 (all by default)");
    CLI11_PARSE(cli, argc, argv);
    if (buildNumber >= 0) return child(buildNumber, panFrames, idleSeconds);
    std::vector<int> stages;
    try {
        stages = parseStages(stageList);
    } catch (const std::exception&) {
        std::fprintf(stderr, "--stages takes stage numbers separated by commas\n");
        return 2;
    }

    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    const std::string minimalBinary = (std::filesystem::path(self).parent_path() / "bench_sdl_minimal").string();
    const Figures minimal = medians(minimalBinary + " --seconds " + std::to_string(idleSeconds), runs);
    const std::string options = " --pan-frames " + std::to_string(panFrames) + " --idle-seconds " + std::to_string(idleSeconds);
    const Figures title = medians(self + " --child 0" + options, runs);
    const char* software = std::getenv("LOOKOUT_SOFTWARE_RENDER");
    std::printf("\n%s renderer choice, medians of %d runs, idle stretches of %.0f s\n",
                software && std::string(software) == "1" ? "software" : "default", runs, idleSeconds);
    std::printf("%-40s %10s %12s %7s  %s\n", "figure", "game", "sdl_minimal", "ratio", "goal");
    const double minimalCpu = get(minimal, "cpu_seconds"), minimalPeak = get(minimal, "peak_rss_mb");
    row("title first frame, ms since start", get(title, "first_frame_ms"), get(minimal, "first_frame_ms"), "<= 2.5x");
    row("title peak memory, MB", get(title, "peak_rss_mb"), minimalPeak, "<= 40 MB");
    row("title resident, MB", get(title, "resident_title_mb"), 0, "");
    row("title idle CPU, s", get(title, "idle_cpu_s"), minimalCpu, "");
    row("title idle presents", get(title, "idle_presents"), 0, "");
    bool entered = true;
    for (int stage : stages) {
        const Figures f = medians(self + " --child " + std::to_string(stage + 1) + options, runs);
        const std::string name = "stage " + std::to_string(stage);
        if (!f.count("entry_ms")) {
            std::printf("%-40s not entered\n", name.c_str());
            entered = false;
            continue;
        }
        row(name + " entry (tap to drawn), ms", get(f, "entry_ms"), 0, "<= 140 ms");
        row(name + "   loading panel shown, ms", get(f, "entry_loading_shown_ms"), 0, "");
        row(name + "   frames to the loading panel", get(f, "entry_frames_to_loading"), 0, "1: the frame after the tap");
        row(name + "   scene live, ms", get(f, "entry_scene_live_ms"), 0, "");
        row(name + "   first frame's start (step), ms", get(f, "entry_first_frame_step_ms"), 0, "");
        row(name + "   first frame's draw, ms", get(f, "entry_first_frame_draw_ms"), 0, "<= 10 ms");
        row(name + "   pictures it made", get(f, "entry_first_frame_pictures"), 0, "");
        row(name + "   first frame fully drawn (1 yes)", get(f, "entry_fully_drawn"), 0, "1");
        if (get(f, "changed_frames") > 0) {
            row(name + " changed frame, ms", get(f, "changed_frame_ms"), get(minimal, "frame_ms"), "<= 5 ms");
            row(name + "   95th percentile, ms", get(f, "changed_frame_p95_ms"), 0, "");
            row(name + "   frames over 16.7 ms, %", get(f, "pan_frames_late_pct"), 0, "0: 60 fps held");
        } else
            std::printf("%-40s %10s  (a fixed view: no camera to pan)\n", (name + " changed frame, ms").c_str(), "-");
        row(name + " peak memory, MB", get(f, "peak_rss_mb"), minimalPeak, "<= 60 MB");
        row(name + "   resident after entry, MB", get(f, "resident_after_entry_mb"), 0, "");
        row(name + "   resident after panning, MB", get(f, "resident_after_pan_mb"), 0, "");
        row(name + "   of it in pictures, MB", get(f, "picture_cache_mb"), 0, "");
        row(name + " idle CPU, s", get(f, "idle_cpu_s"), minimalCpu, "");
        row(name + " idle presents", get(f, "idle_presents"), 0, "");
    }
    return entered ? 0 : 1;
}
