#pragma once
// Executes one frame's draw requests on an SDL_Renderer, in drawing coordinates the size of the frame's
// screen (y down): world requests into a picture of their own when the render scale asks for a smaller one
// or a colour grade follows them, screen requests over it at full resolution. What a later opaque picture
// hides is not drawn.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/backends/sdl/clip_boxes.h"
#include "engine/backends/sdl/frame_damage.h"
#include "engine/backends/sdl/painter.h"
#include "engine/backends/sdl/text_renderer.h"
#include "engine/backends/sdl/texture_cache.h"
#include "engine/frame/draw_request.h"

namespace engine {

class FrameRenderer {
public:
    static constexpr Color kBackground{0, 0, 0, 1};
    // Tiles made within this many tiles of the view are kept; farther ones go.
    static constexpr int kKeptAround = 2;

    explicit FrameRenderer(SDL_Renderer* renderer);

    void draw(const DrawFrame& frame);
    // What drawChanged drew: the whole frame, or only these boxes of window pixels (none: the window shows
    // the frame already).
    struct Drawn {
        bool whole = true;
        std::vector<SDL_Rect> boxes;
    };
    // Draws `frame` again only where it differs from the frame drawn last (see FrameDamage), in software on
    // the window; whole where the change cannot be bounded or covers most of it. draw() draws it whole.
    Drawn drawChanged(const DrawFrame& frame);
    // Between frames, while a scene waits to go live: rasterises the pictures and the in-view tiles of its
    // opening frame (FrameBuilder::buildOpening) into textures kept for its first drawn frame, as far as they
    // are made; the shown scene keeps only what its last frame drew, and nothing once its screen stands still
    // (no draw since the last call): it needs no picture until it changes again. Called again each frame of
    // the wait.
    void prepareOpening(const DrawFrame& opening);
    // Between frames of a live scene: rasterises the pictures of what is about to show
    // (FrameBuilder::buildShownSoon) into the shown scene's textures, where they stay like drawn ones.
    void prepareShownSoon(const DrawFrame& soon);

    TextureCache& textures() { return *textures_; }
    // The pictures got ready for the scene waiting to go live, if any.
    const TextureCache* openingTextures() const { return opening_.get(); }
    TextRenderer& text() { return text_; }

private:
    Drawn drawFrame(const DrawFrame& frame, bool inParts);
    void drawRequest(const DrawFrame& frame, const DrawRequest& request);
    // Request i drawn, or when hidden under a cover only its tiles asked for.
    void drawOrKeepAsked(const DrawFrame& frame, std::size_t i);
    // The first request drawn on the window after the world's own picture.
    static bool endsWorldPicture(const DrawRequest& request);
    // The frame as FrameDamage compares it, and the blocks of window pixels its boxes must be made of (those
    // the world picture's stretch maps onto whole picture pixels); false when it cannot be drawn in parts.
    // `pictureScale`: the world picture's size against the drawing area's, 0 when the world has none.
    bool traceOf(const DrawFrame& frame, float pictureScale, FrameTrace& trace, SDL_Point& block);
    // A picture copied unscaled that is mostly clear changes only the screen under its visible parts (see
    // TextureCache::visibleParts): they stand for its rectangle in the damage. `at`: its layer's pixels per unit.
    void traceVisibleParts(const DrawRequest& request, SDL_FPoint at, PixelScale window, FrameTrace& trace, RequestTrace& t);
    // A request that a clip across it would draw otherwise than whole (see RequestTrace::cutBadly).
    bool cutBadly(const DrawRequest& request, SDL_FPoint worldPixels);
    // Draws the frame again inside `boxes` only, over what the window and the world picture hold.
    void drawBoxes(const DrawFrame& frame, const std::vector<SDL_Rect>& boxes, bool ownPicture);
    // `shown` false: a hidden tiled picture only keeps its tiles asked for.
    void drawPicture(const DrawRequest& request, bool tileable, bool shown);
    // An upright picture held in tiles: the tiles in view are drawn, those the view moves towards are prepared.
    void drawTiled(SvgTiles& tiles, const SDL_FRect& rect, const QuadStyle& style, bool shown);
    // The tiles a picture held in tiles covers on the screen: columns [first.x, end.x), rows [first.y, end.y).
    struct TileSpan {
        SDL_Point first, end;
    };
    static TileSpan tilesInView(const SvgTiles& tiles, const SDL_FRect& rect, const QuadStyle& style, Vec2 screen);
    // The world's own picture: its size against the drawing area's (0: none, drawn on the window) and the
    // real pixels per drawing unit the world's requests are drawn at.
    struct WorldPicture {
        float pictureScale, scale;
    };
    WorldPicture worldPictureOf(const DrawFrame& frame) const;
    // A screen picture that paints every pixel of its rectangle opaque (see hiddenUnderCovers).
    bool isCover(const DrawRequest& request);
    SDL_Texture* white();
    // Starts drawing the world into a picture of its own, `scale` times the drawing area's size; false if
    // none can be made. The end lays it over the window.
    bool beginWorldPicture(float scale);
    void endWorldPicture();

    SDL_Renderer* renderer_;
    const void* drawnScene_ = nullptr;  // whose pictures the cache holds
    Painter painter_;
    std::unique_ptr<TextureCache> textures_;
    const void* openingScene_ = nullptr;  // the scene waiting to go live whose pictures opening_ holds
    std::unique_ptr<TextureCache> opening_;
    bool drewSincePrepare_ = false;
    std::unordered_map<const SvgTiles*, SDL_FRect> lastPlace_;  // where each tiled picture was last drawn
    TextRenderer text_;
    TexturePtr white_;
    Vec2 screen_;
    float windowScale_ = 1, worldScale_ = 1;  // pixels per drawing unit of the screen and world requests
    std::vector<bool> hidden_;  // the frame's requests under a later opaque picture
    std::vector<Light> lightsBeforeGrade_;
    TexturePtr worldPicture_;
    SDL_Point worldPictureSize_{0, 0};
    bool worldPictureDrawn_ = false;  // the world picture holds the last frame's world
    FrameDamage damage_;
    ClipBoxes clip_;
};

}  // namespace engine
