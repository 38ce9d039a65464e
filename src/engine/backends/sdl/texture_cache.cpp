#include "engine/backends/sdl/texture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/backends/sdl/painter.h"
#include "engine/backends/sdl/picture_coverage.h"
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

bool isPicture(const DrawRequest& r) {
    return (r.kind == DrawKind::Picture || r.kind == DrawKind::TiledPicture) && !r.texture.empty();
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::size_t maxBytes) : renderer_(renderer), textures_(maxBytes) {}

TextureCache::~TextureCache() { dropPrefetches(); }

int TextureCache::bucketSize(int pixels) {
    if (pixels <= 16) return 16;
    int pow2 = 32;
    while (pow2 < pixels) pow2 <<= 1;
    int step = pow2 / 8;
    return std::min(kMaxSvgSide, (pixels + step - 1) / step * step);
}

SDL_Point TextureCache::rasterSize(const DrawRequest& request, float pixelsPerUnit) {
    if (request.rasterWidth != 0 || request.rasterHeight != 0) return {request.rasterWidth, request.rasterHeight};
    return {int(std::lround(request.rect.w * pixelsPerUnit)), int(std::lround(request.rect.h * pixelsPerUnit))};
}

SDL_Point TextureCache::rasterFor(const std::string& resourcePath, int shownWidth, int shownHeight) const {
    if (!hasSvgExtension(resourcePath) || shownWidth <= 0 || shownHeight <= 0) return {0, 0};
    // Changing: the picture is shown as often as in the last frame, but not at this size then. One shown once
    // more or less often (another of it came or went) keeps its sizes.
    const auto last = askedLastFrame_.find(resourcePath);
    const auto now = askedThisFrame_.find(resourcePath);
    const auto settled = steadyFor_.find(resourcePath);
    const bool steady = last == askedLastFrame_.end() ||
                        (now != askedThisFrame_.end() && now->second.size() != last->second.size()) ||
                        (std::any_of(last->second.begin(), last->second.end(),
                                     [&](SDL_Point p) { return p.x == shownWidth && p.y == shownHeight; }) &&
                         settled != steadyFor_.end() && settled->second >= kSettleFrames - 1);
    if (!steady) return {bucketSize(shownWidth), bucketSize(shownHeight)};
    return {std::min(shownWidth, kMaxSvgSide), std::min(shownHeight, kMaxSvgSide)};
}

SDL_Point TextureCache::shownSize(const DrawRequest& request, float screenPixelsPerUnit, float worldPixelsPerUnit) {
    return rasterSize(request, request.layer == DrawLayer::World ? worldPixelsPerUnit : screenPixelsPerUnit);
}

void TextureCache::countSteadyFrames() {
    auto same = [](const std::vector<SDL_Point>& a, const std::vector<SDL_Point>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](SDL_Point p, SDL_Point q) { return p.x == q.x && p.y == q.y; });
    };
    std::erase_if(steadyFor_, [this](const auto& entry) { return !askedThisFrame_.count(entry.first); });
    for (const auto& [path, sizes] : askedThisFrame_) {
        // A picture new to the screen has nothing to settle from; one shown once more or less often (another of
        // it came or went) has not changed size. Past kSettleFrames the count says nothing more.
        const auto [frames, fresh] = steadyFor_.try_emplace(path, kSettleFrames);
        const auto last = askedLastFrame_.find(path);
        if (last == askedLastFrame_.end()) frames->second = kSettleFrames;
        else if (!same(last->second, sizes) && last->second.size() == sizes.size()) frames->second = 0;
        else if (!fresh) frames->second = std::min(frames->second + 1, kSettleFrames);
    }
}

bool TextureCache::settling() const {
    return std::any_of(steadyFor_.begin(), steadyFor_.end(), [](const auto& p) { return p.second < kSettleFrames - 1; });
}

TextureCache::Ask TextureCache::askFor(const std::string& resourcePath, int shownWidth, int shownHeight) const {
    const SDL_Point size = rasterFor(resourcePath, shownWidth, shownHeight);
    return {resourcePath + '@' + std::to_string(size.x) + 'x' + std::to_string(size.y), resourcePath, size.x, size.y};
}

SDL_Texture* TextureCache::get(const std::string& resourcePath, int shownWidth, int shownHeight) {
    if (failed_.count(resourcePath)) return nullptr;
    const Ask ask = askFor(resourcePath, shownWidth, shownHeight);
    if (Held* cached = textures_.find(ask.key)) {
        drawnWith(resourcePath, ask.key);
        return cached->texture.get();
    }
    // A picture at a new size (a tween that came to rest, or crossed into another bucket): its last raster,
    // a little off size, is drawn until the new one is made on the workers.
    if (prefetchAsked_.count(ask.key) && !prefetchDone(ask.key))
        if (const auto last = drawnWith_.find(resourcePath); last != drawnWith_.end())
            if (Held* standIn = textures_.find(last->second)) return standIn->texture.get();
    SDL_Texture* made = store(ask);
    if (made) drawnWith(resourcePath, ask.key);
    return made;
}

void TextureCache::drawnWith(const std::string& resourcePath, const std::string& key) {
    std::string& last = drawnWith_[resourcePath];
    if (last == key) return;
    if (!last.empty()) replaced_.insert(last);
    replaced_.erase(key);
    last = key;
}

SDL_Texture* TextureCache::store(const Ask& ask) {
    Held held = load(ask);
    if (!held.texture) return nullptr;
    int tw = 0, th = 0;
    SDL_QueryTexture(held.texture.get(), nullptr, nullptr, &tw, &th);
    return textures_.insert(ask.key, std::move(held), std::size_t(tw) * std::size_t(th) * 4).texture.get();
}

SDL_Texture* TextureCache::held(const std::string& resourcePath, int shownWidth, int shownHeight) {
    Held* cached = textures_.find(askFor(resourcePath, shownWidth, shownHeight).key);
    return cached ? cached->texture.get() : nullptr;
}

void TextureCache::beginFrame(const DrawFrame& frame, float screenPixelsPerUnit, float worldPixelsPerUnit) {
    // Tiles the last frame neither drew nor prepared are behind the view: their memory goes now.
    textures_.dropUnusedWhileUsed();
    // A picture drawn at a new size lets its old raster go once a frame passed without it (two sizes of one
    // picture in every frame keep both, and a stand-in stays while it stands in).
    std::erase_if(replaced_, [this](const std::string& key) {
        if (textures_.usedThisRound(key)) return false;
        textures_.erase(key);
        return true;
    });
    textures_.newRound();
    for (auto& [key, grid] : tiled_) grid->forgetUnasked();
    askedLastFrame_ = std::move(askedThisFrame_);
    askedThisFrame_.clear();
    for (const DrawRequest& r : frame.requests)
        if (isPicture(r)) askedThisFrame_[r.texture].push_back(shownSize(r, screenPixelsPerUnit, worldPixelsPerUnit));
    countSteadyFrames();
    prefetch(frame, screenPixelsPerUnit, worldPixelsPerUnit);
}

void TextureCache::prefetch(const DrawFrame& frame, float screenPixelsPerUnit, float worldPixelsPerUnit) {
    for (const DrawRequest& r : frame.requests) {
        if (!isPicture(r)) continue;
        const SDL_Point size = shownSize(r, screenPixelsPerUnit, worldPixelsPerUnit);
        // Tiles are rasterised by their grid.
        if (r.kind == DrawKind::TiledPicture && r.style.rotationDegrees == 0 && std::max(size.x, size.y) > kTiledAbove) continue;
        if (failed_.count(r.texture)) continue;
        Ask ask = askFor(r.texture, size.x, size.y);
        if (textures_.contains(ask.key) || !prefetchAsked_.insert(ask.key).second) continue;
        toPrefetch_.push_back(std::move(ask));
    }
    startPrefetches();
}

bool TextureCache::prefetchDone(const std::string& key) const {
    const auto it = prefetching_.find(key);
    return it != prefetching_.end() && it->second.raster.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void TextureCache::startPrefetches() {
    constexpr std::size_t kUnknownSize = std::size_t(1) << 20;  // a picture at its own size: a guess
    while (!toPrefetch_.empty()) {
        const Ask& next = toPrefetch_.front();
        const std::size_t bytes = next.width > 0 ? std::size_t(next.width) * std::size_t(next.height) * 4 : kUnknownSize;
        if (!prefetching_.empty() && prefetchingBytes_ + bytes > kPrefetchBytes) return;
        Ask ask = std::move(toPrefetch_.front());
        toPrefetch_.pop_front();
        auto task = std::make_shared<std::packaged_task<SurfacePtr()>>(
            [path = ask.resourcePath, w = ask.width, h = ask.height] { return loadSurface(path, w, h); });
        prefetching_.emplace(ask.key, Prefetch{task->get_future(), bytes, ask});
        prefetchingBytes_ += bytes;
        runOnPictureWorkers([task] { (*task)(); });
    }
}

void TextureCache::dropPrefetches() {
    for (auto& [key, work] : prefetching_) work.raster.wait();
    prefetching_.clear();
    prefetchingBytes_ = 0;
    toPrefetch_.clear();
    prefetchAsked_.clear();
}

void TextureCache::adoptFinished() {
    std::vector<Ask> finished;
    for (const auto& [key, work] : prefetching_)
        if (work.raster.wait_for(std::chrono::seconds(0)) == std::future_status::ready) finished.push_back(work.ask);
    for (const Ask& ask : finished) store(ask);
}

bool TextureCache::preparing() const {
    return rasterisingPictures() ||
           std::any_of(tiled_.begin(), tiled_.end(), [](const auto& grid) { return grid.second->anyPending(); });
}

bool TextureCache::rasterisingPictures() const { return !toPrefetch_.empty() || !prefetching_.empty(); }

void TextureCache::keepTileIfMade(SvgTiles& tiles, int column, int row) {
    if (!textures_.find(tileKey(tiles, column, row)) && tiles.made(column, row)) tile(tiles, column, row);
}

SvgTiles* TextureCache::tiles(const std::string& resourcePath, int shownWidth, int shownHeight) {
    if (std::max(shownWidth, shownHeight) <= kTiledAbove || failed_.count(resourcePath) || !hasSvgExtension(resourcePath))
        return nullptr;
    const Ask ask = askFor(resourcePath, shownWidth, shownHeight);
    const std::string& key = ask.key;
    if (auto it = tiled_.find(key); it != tiled_.end()) return it->second.get();
    std::unique_ptr<SvgTiles> grid = SvgTiles::open(Assets::fullPath(resourcePath), ask.width, ask.height);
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

void TextureCache::prepareTile(SvgTiles& tiles, int column, int row, bool inView) {
    if (!textures_.find(tileKey(tiles, column, row))) tiles.prepare(column, row, inView);
}

SDL_Texture* TextureCache::tile(SvgTiles& tiles, int column, int row) {
    tiles.start();  // the tiles asked for around the view start even when those in view are all here
    const std::string key = tileKey(tiles, column, row);
    if (Held* cached = textures_.find(key)) return cached->texture.get();
    SurfacePtr surface = tiles.take(column, row);
    Held held = toTexture(surface.get());
    if (!held.texture) {
        warnOnce("cannot rasterise a tile of " + key + ": " + SDL_GetError());
        return nullptr;
    }
    const std::size_t bytes = std::size_t(surface->w) * std::size_t(surface->h) * 4;
    return textures_.insert(key, std::move(held), bytes, true).texture.get();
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

TextureCache::Held TextureCache::load(const Ask& ask) {
    SurfacePtr surface;
    if (auto it = prefetching_.find(ask.key); it != prefetching_.end()) {
        surface = it->second.raster.get();
        prefetchingBytes_ -= it->second.bytes;
        prefetching_.erase(it);
        prefetchAsked_.erase(ask.key);
        startPrefetches();
    } else {
        // Not started yet, or never asked for: made here, and not again by a worker.
        std::erase_if(toPrefetch_, [&](const Ask& waiting) { return waiting.key == ask.key; });
        prefetchAsked_.erase(ask.key);
        surface = loadSurface(ask.resourcePath, ask.width, ask.height);
    }
    Held held = toTexture(surface.get());
    if (!held.texture) {
        log().warn("cannot load picture {}: {}", Assets::fullPath(ask.resourcePath), SDL_GetError());
        failed_.insert(ask.resourcePath);
    }
    return held;
}

// Pictures decode in RGBA byte order, but the software renderer copies and blends fast only a texture whose
// channels lie as the window's (0x00RRGGBB): any other it reorders pixel by pixel on every copy. The bytes
// are reordered where they lie, so no second copy of a large picture is made; the surface is used up.
TexturePtr TextureCache::inWindowOrder(SDL_Renderer* renderer, SDL_Surface* surface, bool opaque) {
    if (surface->format->format != SDL_PIXELFORMAT_ABGR8888 || SDL_MUSTLOCK(surface))
        return TexturePtr(SDL_CreateTextureFromSurface(renderer, surface));
    for (int y = 0; y < surface->h; ++y) {
        Uint8* pixel = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x, pixel += 4) std::swap(pixel[0], pixel[2]);
    }
    TexturePtr texture(SDL_CreateTexture(renderer, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STATIC, surface->w, surface->h));
    if (texture && SDL_UpdateTexture(texture.get(), nullptr, surface->pixels, surface->pitch) != 0) texture.reset();
    return texture;
}

// SDL copies the pixels; the caller frees the surface right after, so one copy stays.
TextureCache::Held TextureCache::toTexture(SDL_Surface* surface) {
    Held held;
    if (!surface) return held;
    // The swap leaves each pixel's alpha where it was.
    const bool opaque = hasOnlyOpaquePixels(surface);
    held.texture = inWindowOrder(renderer_, surface, opaque);
    SDL_Texture* texture = held.texture.get();
    if (!texture) return held;
    ++loads_;
    if (opaque) {
        markOpaque(texture);
    } else if ((held.coverage = PictureCoverage::of(surface))) {
        attachCoverage(texture, held.coverage.get());
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return held;
}

std::vector<SDL_Rect> TextureCache::visibleParts(SDL_Texture* texture) {
    if (const PictureCoverage* map = coverageOf(texture)) return map->visible();
    int w = 0, h = 0;
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return {};
    return {SDL_Rect{0, 0, w, h}};
}

std::vector<SDL_Rect> TextureCache::opaqueParts(SDL_Texture* texture) {
    if (const PictureCoverage* map = coverageOf(texture)) return map->opaque();
    int w = 0, h = 0;
    if (!isOpaque(texture) || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return {};
    return {SDL_Rect{0, 0, w, h}};
}

void TextureCache::clear() {
    dropPrefetches();
    textures_.clear();
    failed_.clear();
    askedLastFrame_.clear();
    askedThisFrame_.clear();
    steadyFor_.clear();
    drawnWith_.clear();
    replaced_.clear();
    tiledKey_.clear();
    tiled_.clear();
}

}  // namespace engine
