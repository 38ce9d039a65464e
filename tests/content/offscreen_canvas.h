#pragma once
// A 1280x720 off-screen canvas that SDL's software renderer draws on, as in the window, with no display and
// no sound card.
#include <cstdlib>
#include <memory>

#include "engine/backends/sdl/sdl_window.h"

inline std::unique_ptr<engine::SdlWindow> openOffscreenCanvas() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::WindowSettings settings;
    settings.width = 1280;
    settings.height = 720;
    settings.offscreen = true;
    return engine::SdlWindow::open(settings);
}
