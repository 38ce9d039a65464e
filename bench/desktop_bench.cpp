// The desktop figures beside a minimal SDL program's (bench_sdl_minimal, run from here in the same run):
// time from process start to the first presented frame of the demo scene; the time to draw and present one
// frame of 300 sprites and 50 text labels at 1280x720; CPU seconds over an idle stretch of the demo scene
// at 60 fps.
//   bench_desktop_bench [--seconds 20] [--frames 300]
// A quick look: --seconds 2. The figures to keep: the default 20 s, under Xvfb or on a desktop, e.g.
//   xvfb-run -a -s "-screen 0 1600x900x24" ./build/release/bench_desktop_bench

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "app/runner.h"
#include "engine/backends/sdl/sdl_backend.h"
#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/base/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "figures.h"
#include "process_clock.h"

namespace {

using bench::cpuSeconds;
using bench::secondsSinceProcessStart;

using Clock = std::chrono::steady_clock;
constexpr int kDemoScene = 15;


// 300 sprites over the view and 50 labels on a screen canvas, as a busy stage might show.
void buildBusyScene(engine::Engine& eng) {
    eng.newScene("Busy");
    auto& camera = eng.createObject("Main Camera");
    camera.tag = "MainCamera";
    camera.transform().setLocalPosition({0, 0, -10});
    camera.addComponent<engine::Camera>().orthographicSize = 3.6f;
    const char* pictures[] = {"Sprites/Common_target/cat_show.svg", "Sprites/Common_target/dog_show.svg",
                              "Sprites/Common_target/star_show.svg", "Sprites/Stage00/fish.svg",
                              "Sprites/Stage00/lantern.svg", "Sprites/Stage00/key.svg"};
    for (int i = 0; i < 300; ++i) {
        auto& o = eng.createObject("Sprite " + std::to_string(i));
        o.transform().setLocalPosition({-6 + 0.6f * float(i % 20), -3.2f + 0.45f * float(i / 20), 0});
        auto& r = o.addComponent<engine::SpriteRenderer>();
        r.sprite = engine::AssetRef<engine::Sprite>(pictures[i % 6]);
        r.sortingOrder = i % 7;
    }
    auto& canvas = eng.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    canvas.addComponent<engine::RectTransform>();
    for (int i = 0; i < 50; ++i) {
        auto& label = eng.createObject("Label " + std::to_string(i), &canvas);
        label.transform().setLocalPosition({-500 + 250 * float(i % 5), -300 + 60 * float(i / 5), 0});
        label.addComponent<engine::RectTransform>().sizeDelta = {240, 50};
        auto& text = label.addComponent<engine::Text>();
        text.fontSize = 22;
        text.setText("Label " + std::to_string(i) + " <color=#ffd766>标签</color> ラベル");
    }
}

std::map<std::string, double> runMinimal(const std::filesystem::path& binary, double seconds, bool software) {
    return bench::runAndReadFigures(binary.string() + " --seconds " + std::to_string(seconds) + (software ? " --software" : ""));
}

void row(const char* what, double game, double minimal) {
    std::printf("%-34s %12.3f %12.3f %8.1f\n", what, game, minimal, minimal > 0 ? game / minimal : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 20;
    int frames = 300;
    CLI::App cli{"desktop figures of the game beside a minimal SDL program"};
    cli.add_option("--seconds", seconds, "idle stretch on the demo scene, seconds")->check(CLI::PositiveNumber);
    cli.add_option("--frames", frames, "frames drawn for the frame time")->check(CLI::PositiveNumber);
    CLI11_PARSE(cli, argc, argv);
    engine::log().set_level(spdlog::level::warn);

    std::unique_ptr<engine::SdlBackend> backend = engine::SdlBackend::open({});
    if (!backend) {
        std::fprintf(stderr, "no window: run on a desktop or under Xvfb\n");
        return 1;
    }
    double firstFrame = 0, frameMs = 0, idleCpu = 0;
    {
        engine::Engine eng;
        backend->attach(eng);
        app::Runner runner(*backend, eng);
        eng.loadSceneNow(kDemoScene);
        runner.frame();
        firstFrame = secondsSinceProcessStart() * 1000;

        const double cpuStart = cpuSeconds();
        const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        while (Clock::now() < end) runner.frame();
        idleCpu = cpuSeconds() - cpuStart;

        buildBusyScene(eng);
        eng.step(1.0 / 60);
        backend->draw(eng);  // rasterises and caches, as any first frame does
        const auto start = Clock::now();
        for (int i = 0; i < frames; ++i) backend->draw(eng);
        frameMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames;
    }
    const bool software = backend->window().isSoftware();
    backend.reset();

    const auto minimal = runMinimal(std::filesystem::path(argv[0]).parent_path() / "bench_sdl_minimal", seconds, software);
    std::printf("\n%s renderer, idle stretch %.1f s\n", software ? "software" : "accelerated", seconds);
    std::printf("%-34s %12s %12s %8s\n", "figure", "game", "sdl_minimal", "ratio");
    row("first frame, ms since start", firstFrame, minimal.count("first_frame_ms") ? minimal.at("first_frame_ms") : 0);
    row("frame, ms (300 sprites, 50 labels)", frameMs, minimal.count("frame_ms") ? minimal.at("frame_ms") : 0);
    row("idle CPU seconds at 60 fps", idleCpu, minimal.count("cpu_seconds") ? minimal.at("cpu_seconds") : 0);
    return 0;
}
