#pragma once
// Pictures as renderer textures, keyed by resource path and raster size. An SVG is rasterised at the size it
// is shown, rounded up to a bucket, so small zooms and tweens reuse one raster; a PNG is loaded once.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/backends/sdl/lru_cache.h"
#include "engine/backends/sdl/sdl_handles.h"
#include "engine/backends/sdl/svg_tiles.h"

namespace engine {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer, std::size_t maxBytes = kDefaultBudget);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture for drawing at shownWidth x shownHeight screen pixels (0 for the picture's own size).
    // Null, logged once per path, when the file is missing or unreadable.
    SDL_Texture* get(const std::string& resourcePath, int shownWidth, int shownHeight);
    // The raster side an SVG shown at `pixels` gets: never smaller, at most about a quarter larger.
    static int bucketSize(int pixels);

    // An SVG shown larger than kTiledAbove on a side is held in tiles (see SvgTiles): its tile grid, else null.
    SvgTiles* tiles(const std::string& resourcePath, int shownWidth, int shownHeight);
    // One tile of that grid as a texture, made on first use and kept under the same budget as the rest.
    SDL_Texture* tile(SvgTiles& tiles, int column, int row);
    // Starts rasterising the tile on a worker unless its texture is here or under way.
    void prepareTile(SvgTiles& tiles, int column, int row);

    std::size_t bytes() const { return textures_.bytes(); }
    std::size_t count() const { return textures_.size(); }
    int loads() const { return loads_; }  // rasterisations and decodes so far
    void clear();

    static constexpr int kMaxSvgSide = 4096;
    static constexpr int kTiledAbove = 2048;
    // Enough for a stage's pictures and the tiles of a background around the view.
    static constexpr std::size_t kDefaultBudget = std::size_t(48) << 20;

    // The picture's pixels: an SVG rasterised at width x height (0: its own size). Null when unreadable.
    static SurfacePtr loadSurface(const std::string& resourcePath, int width, int height);

private:
    TexturePtr load(const std::string& resourcePath, int width, int height);
    TexturePtr toTexture(SDL_Surface* surface);
    std::string tileKey(const SvgTiles& tiles, int column, int row) const;

    SDL_Renderer* renderer_;
    int loads_ = 0;
    LruCache<TexturePtr> textures_;
    std::unordered_set<std::string> failed_;
    std::map<std::string, std::unique_ptr<SvgTiles>> tiled_;  // by the key a whole raster would have
    std::unordered_map<const SvgTiles*, std::string> tiledKey_;
};

}  // namespace engine
