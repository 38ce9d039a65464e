#include "engine/backends/sdl/texture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>

#include "engine/core/assets.h"
#include "engine/core/log.h"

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
    TexturePtr texture;
    if (surface) texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) {
        log().warn("cannot load picture {}: {}", file, SDL_GetError());
        failed_.insert(resourcePath);
        return nullptr;
    }
    ++loads_;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void TextureCache::clear() {
    textures_.clear();
    failed_.clear();
}

}  // namespace engine
