#pragma once
// Pictures as renderer textures, keyed by resource path and raster size. An SVG is rasterised at the size it
// is shown, rounded up to a bucket, so small zooms and tweens reuse one raster; a PNG is loaded once.
#include <cstddef>
#include <string>
#include <unordered_set>

#include "engine/backends/sdl/lru_cache.h"
#include "engine/backends/sdl/sdl_handles.h"

namespace engine {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer, std::size_t maxBytes = std::size_t(256) << 20);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture for drawing at shownWidth x shownHeight screen pixels (0 for the picture's own size).
    // Null, logged once per path, when the file is missing or unreadable.
    SDL_Texture* get(const std::string& resourcePath, int shownWidth, int shownHeight);
    // The raster side an SVG shown at `pixels` gets: never smaller, at most about a quarter larger.
    static int bucketSize(int pixels);

    std::size_t bytes() const { return textures_.bytes(); }
    std::size_t count() const { return textures_.size(); }
    int loads() const { return loads_; }  // rasterisations and decodes so far
    void clear();

    static constexpr int kMaxSvgSide = 4096;

    // The picture's pixels: an SVG rasterised at width x height (0: its own size). Null when unreadable.
    static SurfacePtr loadSurface(const std::string& resourcePath, int width, int height);

private:
    TexturePtr load(const std::string& resourcePath, int width, int height);

    SDL_Renderer* renderer_;
    int loads_ = 0;
    LruCache<TexturePtr> textures_;
    std::unordered_set<std::string> failed_;
};

}  // namespace engine
