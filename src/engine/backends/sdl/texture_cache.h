#pragma once
// Pictures as renderer textures, keyed by resource path and raster size. An SVG shown at a steady size is
// rasterised at exactly that size, so the software renderer copies it unscaled; one whose size changes from
// frame to frame (a tween, a zoom) is rasterised at its size rounded up to a bucket, so neighbouring sizes
// reuse one raster. A PNG is loaded once. A large picture that is partly transparent is held with its
// coverage map (see PictureCoverage), so its copies at its own size cost what shows of it.
#include <cstddef>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/backends/sdl/lru_cache.h"
#include "engine/backends/sdl/picture_coverage.h"
#include "engine/backends/sdl/sdl_handles.h"
#include "engine/backends/sdl/svg_tiles.h"
#include "engine/frame/draw_request.h"

namespace engine {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer, std::size_t maxBytes = kDefaultBudget);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture for drawing at shownWidth x shownHeight screen pixels (0 for the picture's own size).
    // Null, logged once per path, when the file is missing or unreadable. While the raster for a new size is
    // made on the workers, the one this picture was last drawn with stands in for it.
    SDL_Texture* get(const std::string& resourcePath, int shownWidth, int shownHeight);
    // The picture get() would give when it is held already; null, and nothing made, when not.
    SDL_Texture* held(const std::string& resourcePath, int shownWidth, int shownHeight);
    // The raster side an SVG shown at a changing size of `pixels` gets: never smaller, at most about a
    // quarter larger.
    static int bucketSize(int pixels);
    // The raster an SVG shown at that size gets in this frame: the size itself when the last kSettleFrames
    // frames (see beginFrame) asked for this size of it too or the last did not show it at all, else its
    // bucket. 0 x 0 for others.
    SDL_Point rasterFor(const std::string& resourcePath, int shownWidth, int shownHeight) const;
    // The raster a picture request asks for: its own, else its shown size at `pixelsPerUnit`.
    static SDL_Point rasterSize(const DrawRequest& request, float pixelsPerUnit);
    // rasterSize at the scale of the request's layer.
    static SDL_Point shownSize(const DrawRequest& request, float screenPixelsPerUnit, float worldPixelsPerUnit);

    // Before drawing `frame`: the tiles the last frame no longer asked for go (see SvgTiles::forgetUnasked), and
    // the frame's pictures not held yet start rasterising on the workers, side by side, so a frame of many new
    // pictures (a scene's first) waits about as long as its slowest one, not for each in turn; get() takes each
    // as it is drawn. The rasters under way or waiting to be taken hold at most about kPrefetchBytes. The
    // scales are those the frame's screen and world requests are drawn at.
    void beginFrame(const DrawFrame& frame, float screenPixelsPerUnit, float worldPixelsPerUnit);
    static constexpr std::size_t kPrefetchBytes = std::size_t(6) << 20;
    // A picture that stops changing size gets its exact raster after this many frames at rest: an idle
    // animation that dwells on a size for a few frames keeps its bucket's raster instead of making one for
    // every pause.
    static constexpr int kSettleFrames = 10;
    // A picture has come to rest and waits for frames to get its exact raster: they must be drawn (see
    // beginFrame) even where nothing else changes.
    bool settling() const;
    // Starts rasterising the frame's pictures not held yet, as beginFrame does, without a new frame: for
    // pictures about to be shown (see adoptFinished).
    void prefetch(const DrawFrame& frame, float screenPixelsPerUnit, float worldPixelsPerUnit);
    // Between frames (a scene waiting to go live): the pictures rasterised since become textures, so the
    // frame that draws them first has only to copy them.
    void adoptFinished();
    // Keeps the tile's texture through the next frame, made first from its raster if that is done; nothing
    // waits and nothing is asked for.
    void keepTileIfMade(SvgTiles& tiles, int column, int row);
    // Pictures or tiles asked for that are not textures yet.
    bool preparing() const;
    // Pictures (not tiles) asked for that are not textures yet: until they are, a stand-in may be drawn in
    // their place. A tile is made when it is drawn.
    bool rasterisingPictures() const;
    // Lets go of every picture the last frame did not draw.
    void dropUnusedByLastFrame() { textures_.dropUnusedThisRound(); }

    // An SVG shown larger than kTiledAbove on a side is held in tiles (see SvgTiles): its tile grid, else null.
    SvgTiles* tiles(const std::string& resourcePath, int shownWidth, int shownHeight);
    // One tile of that grid as a texture, made on first use and kept under the same budget as the rest. The
    // tiles prepared since the last call start on the workers first.
    SDL_Texture* tile(SvgTiles& tiles, int column, int row);
    // Asks for the tile (see SvgTiles::prepare) unless its texture is here or under way.
    void prepareTile(SvgTiles& tiles, int column, int row, bool inView = true);

    // The parts of a picture this cache made that are not fully transparent, in the texture's pixels: the
    // rectangles of its coverage map, else its whole rectangle; none for null. A moving picture changes
    // only these parts of the screen.
    static std::vector<SDL_Rect> visibleParts(SDL_Texture* texture);
    // Rectangles of its pixels, in the same way, that are all fully opaque (the whole picture when every
    // pixel is; none where that is not known).
    static std::vector<SDL_Rect> opaqueParts(SDL_Texture* texture);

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
    struct Ask {
        std::string key, resourcePath;
        int width, height;
    };
    // The raster an SVG shown at that size gets (0 x 0 for other pictures and the picture's own size), and its key.
    Ask askFor(const std::string& resourcePath, int shownWidth, int shownHeight) const;
    // The raster `key` is what `resourcePath` is now drawn with; the one it replaces goes after a frame without it.
    void drawnWith(const std::string& resourcePath, const std::string& key);
    // A texture and its coverage map, which lives exactly as long as the texture it is attached to.
    struct Held {
        std::unique_ptr<PictureCoverage> coverage;  // before the texture, so the texture goes first
        TexturePtr texture;
    };
    Held load(const Ask& ask);
    // Loads the picture (or takes its finished prefetch) and keeps it.
    SDL_Texture* store(const Ask& ask);
    Held toTexture(SDL_Surface* surface);
    // The surface as a texture in the window's channel order, without alpha when none of it is see-through
    // (`opaque`, hasOnlyOpaquePixels of it).
    static TexturePtr inWindowOrder(SDL_Renderer* renderer, SDL_Surface* surface, bool opaque);
    std::string tileKey(const SvgTiles& tiles, int column, int row) const;
    void startPrefetches();
    bool prefetchDone(const std::string& key) const;
    void dropPrefetches();

    SDL_Renderer* renderer_;
    int loads_ = 0;
    LruCache<Held> textures_;
    std::unordered_set<std::string> failed_;
    std::map<std::string, std::unique_ptr<SvgTiles>> tiled_;  // by the key a whole raster would have
    std::unordered_map<const SvgTiles*, std::string> tiledKey_;
    std::deque<Ask> toPrefetch_;
    std::unordered_set<std::string> prefetchAsked_;  // waiting in toPrefetch_ or under way
    struct Prefetch {
        std::future<SurfacePtr> raster;
        std::size_t bytes;
        Ask ask;
    };
    std::unordered_map<std::string, Prefetch> prefetching_;
    std::size_t prefetchingBytes_ = 0;
    // The shown sizes each picture was asked for by the last frame and by this one.
    using Sizes = std::unordered_map<std::string, std::vector<SDL_Point>>;
    Sizes askedLastFrame_, askedThisFrame_;
    void countSteadyFrames();
    std::unordered_map<std::string, int> steadyFor_;  // frames in a row each picture was asked at its sizes
    std::unordered_map<std::string, std::string> drawnWith_;  // each picture's last raster, by path
    std::unordered_set<std::string> replaced_;                 // rasters a picture was drawn with before
};

}  // namespace engine
