#pragma once
// What the renderer has drawn this frame, read back before present.
#include <string>

#include "engine/backends/sdl/sdl_handles.h"

namespace engine {

// The whole render target in real pixels (ARGB8888), whatever logical size is set; null on failure.
SurfacePtr readPixels(SDL_Renderer* renderer);
// Writes the current frame as a PNG; false (and a log line) on failure.
bool saveScreenshot(SDL_Renderer* renderer, const std::string& path);

}  // namespace engine
