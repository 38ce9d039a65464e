#include "engine/backends/sdl/texture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>

#include "engine/core/assets.h"
#include "engine/base/log.h"

namespace engine {
namespace {

bool hasSvgExtension(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".svg";
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::size_t maxBytes) : renderer_(renderer), textures_(maxBytes) {}

int TextureCache::bucketSize(int pixels) {
    if (pixels <= 16) return 16;
    int pow2 = 32;
    while (pow2 < pixels) pow2 <<= 1;
    int step = pow2 / 8;
    return std::min(kMaxSvgSide, (pixels + step - 1) / step * step);
}

SDL_Texture* TextureCache::get(const std::string& resourcePath, int shownWidth, int shownHeight) {
    if (failed_.count(resourcePath)) return nullptr;
    bool svg = hasSvgExtension(resourcePath);
    int w = 0, h = 0;
    if (svg && shownWidth > 0 && shownHeight > 0) {
        w = bucketSize(shownWidth);
        h = bucketSize(shownHeight);
    }
    std::string key = resourcePath + '@' + std::to_string(w) + 'x' + std::to_string(h);
    if (TexturePtr* cached = textures_.find(key)) return cached->get();
    TexturePtr texture = load(resourcePath, w, h);
    if (!texture) return nullptr;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture.get(), nullptr, nullptr, &tw, &th);
    return textures_.insert(key, std::move(texture), std::size_t(tw) * std::size_t(th) * 4).get();
}

SvgTiles* TextureCache::tiles(const std::string& resourcePath, int shownWidth, int shownHeight) {
    if (std::max(shownWidth, shownHeight) <= kTiledAbove || failed_.count(resourcePath) || !hasSvgExtension(resourcePath))
        return nullptr;
    const int w = bucketSize(shownWidth), h = bucketSize(shownHeight);
    const std::string key = resourcePath + '@' + std::to_string(w) + 'x' + std::to_string(h);
    if (auto it = tiled_.find(key); it != tiled_.end()) return it->second.get();
    std::unique_ptr<SvgTiles> grid = SvgTiles::open(Assets::fullPath(resourcePath), w, h);
    if (!grid) {
        log().warn("cannot load picture {}: no readable SVG root element", Assets::fullPath(resourcePath));
        failed_.insert(resourcePath);
        return nullptr;
    }
    tiledKey_[grid.get()] = key;
    return (tiled_[key] = std::move(grid)).get();
}

std::string TextureCache::tileKey(const SvgTiles& tiles, int column, int row) const {
    const auto it = tiledKey_.find(&tiles);
    return (it != tiledKey_.end() ? it->second : std::string()) + '#' + std::to_string(column) + ',' + std::to_string(row);
}

void TextureCache::prepareTile(SvgTiles& tiles, int column, int row) {
    if (!textures_.find(tileKey(tiles, column, row))) tiles.prepare(column, row);
}

SDL_Texture* TextureCache::tile(SvgTiles& tiles, int column, int row) {
    const std::string key = tileKey(tiles, column, row);
    if (TexturePtr* cached = textures_.find(key)) return cached->get();
    SurfacePtr surface = tiles.take(column, row);
    TexturePtr texture = toTexture(surface.get());
    if (!texture) {
        warnOnce("cannot rasterise a tile of " + key + ": " + SDL_GetError());
        return nullptr;
    }
    const std::size_t bytes = std::size_t(surface->w) * std::size_t(surface->h) * 4;
    return textures_.insert(key, std::move(texture), bytes).get();
}

SurfacePtr TextureCache::loadSurface(const std::string& resourcePath, int width, int height) {
    const std::string file = Assets::fullPath(resourcePath);
    SurfacePtr surface;
    if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
        surface.reset(hasSvgExtension(resourcePath) ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0));
        SDL_RWclose(rw);
    }
    return surface;
}

TexturePtr TextureCache::load(const std::string& resourcePath, int width, int height) {
    const std::string file = Assets::fullPath(resourcePath);
    SurfacePtr surface = loadSurface(resourcePath, width, height);
    TexturePtr texture = toTexture(surface.get());
    if (!texture) {
        log().warn("cannot load picture {}: {}", file, SDL_GetError());
        failed_.insert(resourcePath);
    }
    return texture;
}

// SDL copies the pixels; the caller frees the surface right after, so one copy stays.
TexturePtr TextureCache::toTexture(SDL_Surface* surface) {
    TexturePtr texture;
    if (surface) texture.reset(SDL_CreateTextureFromSurface(renderer_, surface));
    if (!texture) return nullptr;
    ++loads_;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void TextureCache::clear() {
    textures_.clear();
    failed_.clear();
    tiledKey_.clear();
    tiled_.clear();
}

}  // namespace engine
