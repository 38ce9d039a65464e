#pragma once
// Pictures as renderer textures, keyed by resource path and raster size. An SVG is rasterised at the size it
// is shown, rounded up to a bucket, so small zooms and tweens reuse one raster; a PNG is loaded once. The
// least recently used textures go when the total passes the byte budget.
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <unordered_set>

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

    std::size_t bytes() const { return bytes_; }
    std::size_t count() const { return entries_.size(); }
    int loads() const { return loads_; }  // rasterisations and decodes so far
    void clear();

    static constexpr int kMaxSvgSide = 4096;

private:
    struct Entry {
        std::string key;
        TexturePtr texture;
        std::size_t bytes;
    };
    SDL_Texture* load(const std::string& resourcePath, bool svg, int width, int height);
    void evictOverBudget();

    SDL_Renderer* renderer_;
    std::size_t maxBytes_;
    std::size_t bytes_ = 0;
    int loads_ = 0;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> byKey_;
    std::unordered_set<std::string> failed_;
};

}  // namespace engine
