#include "engine/backends/sdl/screen_capture.h"

#include <SDL_image.h>

#include "engine/base/log.h"

namespace engine {

SurfacePtr readPixels(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return nullptr;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    // Reading goes through the viewport, which a logical size shrinks to the letterboxed area in logical
    // units: lift it for the read so the capture is the full output, pixel for pixel.
    int lw = 0, lh = 0;
    SDL_Rect viewport;
    SDL_RenderGetLogicalSize(renderer, &lw, &lh);
    SDL_RenderGetViewport(renderer, &viewport);
    if (lw) SDL_RenderSetLogicalSize(renderer, 0, 0);
    else SDL_RenderSetViewport(renderer, nullptr);
    int rc = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch);
    if (lw) SDL_RenderSetLogicalSize(renderer, lw, lh);
    else SDL_RenderSetViewport(renderer, &viewport);
    if (rc != 0) {
        log().warn("cannot read the frame back: {}", SDL_GetError());
        return nullptr;
    }
    return surface;
}

bool saveScreenshot(SDL_Renderer* renderer, const std::string& path) {
    SurfacePtr frame = readPixels(renderer);
    if (!frame) return false;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
    if (!file) {
        log().warn("cannot write screenshot {}: {}", path, SDL_GetError());
        return false;
    }
    // The close flushes the last buffered bytes, so only its result tells whether the file is whole (a full
    // disk fails there, not in the writes).
    const bool encoded = IMG_SavePNG_RW(frame.get(), file, 0) == 0;
    const std::string encodeError = encoded ? "" : IMG_GetError();
    if (SDL_RWclose(file) != 0 || !encoded) {
        log().warn("cannot write screenshot {}: {}", path, encoded ? SDL_GetError() : encodeError.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
