#pragma once
// An off-screen canvas for drawing tests. The dummy drivers are chosen before SDL starts, so the tests run
// with no display and no sound card.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/backends/sdl/screen_capture.h"
#include "engine/backends/sdl/sdl_window.h"
#include "engine/core/assets.h"

namespace sdl_testing {

constexpr SDL_Color kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};

inline void useDummyDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// Waits for something the mixer does (a clip ending) rather than for a span of wall time, so a loaded
// machine only makes it slower. False if it never happened within a minute.
template <class Done>
bool waitFor(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

inline SDL_Color pixelAt(SDL_Surface* s, int x, int y) {
    auto row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    SDL_Color c;
    SDL_GetRGBA(value, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

inline bool near(SDL_Color a, SDL_Color b, int tolerance = 8) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::string describe(SDL_Color c) {
    char text[32];
    std::snprintf(text, sizeof text, "(%d,%d,%d)", c.r, c.g, c.b);
    return text;
}

class CanvasTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 160, kHeight = 120;
    static constexpr SDL_Color kBlack{0, 0, 0, 255};

    CanvasTest() {
        useDummyDrivers();
        engine::Assets::setRoot(std::string(LOOKOUT_TEST_FIXTURES) + "/sdl");
        engine::WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.offscreen = true;
        window = engine::SdlWindow::open(settings);
        if (!window) throw std::runtime_error("no off-screen canvas");
        window->clear(engine::Color{0, 0, 0, 1});
    }
    ~CanvasTest() override { engine::Assets::setRoot(LOOKOUT_ASSET_DIR); }

    SDL_Renderer* renderer() const { return window->renderer(); }
    engine::SurfacePtr frame() const { return engine::readPixels(renderer()); }
    SDL_Color at(int x, int y) const { return pixelAt(frame().get(), x, y); }

    std::unique_ptr<engine::SdlWindow> window;
};

}  // namespace sdl_testing
