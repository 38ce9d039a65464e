// The baseline of the desktop figures: the least an SDL program does to show a window at 60 fps (clear, a
// few rectangles, present, sleep). Prints the time to its first presented frame, the CPU it uses and the time
// one frame takes to draw and present, so the game's own figures can be read beside it.
//   bench_sdl_minimal [--seconds 20] [--fps 60] [--width 1280] [--height 720] [--software]
// --software (or LOOKOUT_SOFTWARE_RENDER=1) picks SDL's software renderer, the choice the game makes
// under Xvfb.
#include <SDL.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "process_clock.h"

namespace {

using bench::cpuSeconds;
using bench::secondsSinceProcessStart;

using Clock = std::chrono::steady_clock;

// On Linux ru_maxrss is in KiB, so 1024 turns it into MiB. It is a high-water mark that never
// falls, so start-up counts in it.
double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void drawFrame(SDL_Renderer* renderer, int frame, int width, int height) {
    SDL_SetRenderDrawColor(renderer, 24, 28, 40, 255);
    SDL_RenderClear(renderer);
    for (int i = 0; i < 4; ++i) {
        // Bar i moves 2 * (i + 1) pixels a frame and wraps at width - 100, so its 100 pixels stay
        // inside the window. At width 1280, bar 3 on frame 200 is at 1600 % 1180 = 420. The least
        // width accepted, 120, keeps the divisor above zero.
        SDL_Rect r{(frame * (i + 1) * 2) % (width - 100), 80 + i * (height / 5), 100, 60};
        SDL_SetRenderDrawColor(renderer, Uint8(60 * i + 40), 160, Uint8(220 - 50 * i), 255);
        SDL_RenderFillRect(renderer, &r);
    }
    SDL_RenderPresent(renderer);
}

}  // namespace

int main(int argc, char** argv) {
    auto mainStart = Clock::now();
    double seconds = 20;
    int fps = 60, width = 1280, height = 720;
    const char* env = std::getenv("LOOKOUT_SOFTWARE_RENDER");
    // Only the exact value "1" counts. This is the default that --software can turn on; without
    // the flag the environment's choice stands.
    bool software = env && std::strcmp(env, "1") == 0;
    CLI::App cli{"minimal SDL program: time to first frame and CPU use"};
    // Zero is allowed: the timed loop then draws nothing, and the per-frame average below guards
    // against dividing by zero.
    cli.add_option("--seconds", seconds, "how long to run after the first frame")->check(CLI::NonNegativeNumber);
    cli.add_option("--fps", fps, "target frame rate")->check(CLI::PositiveNumber);
    cli.add_option("--width", width)->check(CLI::Range(120, 8192));
    cli.add_option("--height", height)->check(CLI::Range(120, 8192));
    cli.add_flag("--software", software, "SDL's software renderer");
    CLI11_PARSE(cli, argc, argv);

    // The hint must be set before the window and renderer exist. It keeps SDL from using 3D
    // acceleration to put the software renderer's surface on screen.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "cannot start SDL video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("sdl_minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    // A failed window leaves the renderer null too, so one check covers both failures. Flags of 0
    // ask for no vsync; the sleep in the loop sets the pace.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : 0) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "cannot open a window with a renderer: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);

    drawFrame(renderer, 0, width, height);
    // Both times are taken right after the first present. The first also covers what ran before
    // main, such as loading the shared libraries.
    double firstFrameSinceStart = secondsSinceProcessStart();
    double firstFrameSinceMain = std::chrono::duration<double>(Clock::now() - mainStart).count();

    // CPU is counted from here, so start-up and the first frame stay out of cpu_seconds.
    double cpuStart = cpuSeconds();
    auto start = Clock::now();
    auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    // Deadlines advance by a fixed period, so drawing time comes out of the sleep instead of
    // adding to it: at 60 fps, a 3 ms frame sleeps about 13.7 ms. After a late frame sleep_until
    // returns at once until the schedule is caught up.
    auto next = start + period;
    int frames = 0;
    bool quit = false;
    Clock::duration drawing{};
    while (!quit && Clock::now() < end) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) quit |= event.type == SDL_QUIT;
        const auto drawStart = Clock::now();
        drawFrame(renderer, ++frames, width, height);
        drawing += Clock::now() - drawStart;
        std::this_thread::sleep_until(next);
        next += period;
    }
    // The end is checked only before a frame, so the run can overshoot the requested seconds; the
    // measured length is printed.
    double ran = std::chrono::duration<double>(Clock::now() - start).count();
    double cpu = cpuSeconds() - cpuStart;

    std::printf("sdl_minimal: %s renderer, %s video, %dx%d at %d fps\n", info.name, SDL_GetCurrentVideoDriver(), width, height, fps);
    // bench/window_bench.cpp looks up first_frame_ms, cpu_seconds, frame_ms and peak_rss_mb by
    // name. A missing name reads as 0 there and its ratio prints as a dash, so rename them in both
    // places.
    std::printf("first_frame_ms %.1f since process start, %.1f since main\n", firstFrameSinceStart * 1000, firstFrameSinceMain * 1000);
    std::printf("cpu_seconds %.3f over %.1f s (%d frames)\n", cpu, ran, frames);
    std::printf("frame_ms %.3f drawing and presenting one frame\n",
                frames ? std::chrono::duration<double, std::milli>(drawing).count() / frames : 0.0);
    std::printf("peak_rss_mb %.1f\n", peakMegabytes());
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
