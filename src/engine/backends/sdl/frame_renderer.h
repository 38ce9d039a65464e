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
    // A light request as the painter takes it.
    static Light lightOf(const DrawRequest& request);
    // The first request drawn on the window after the world's own picture.
    static bool endsWorldPicture(const DrawRequest& request);
    // The frame as FrameDamage compares it, and the blocks of window pixels its boxes must be made of (those
    // the world picture's stretch maps onto whole picture pixels); false when it cannot be drawn in parts.
    // `pictureScale`: the world picture's size against the drawing area's, 0 when the world has none.
    bool traceOf(const DrawFrame& frame, float pictureScale, FrameTrace& trace, SDL_Point& block);
    // A picture copied unscaled that is mostly clear changes only the screen under its visible parts (see
    // TextureCache::visibleParts): they stand for its rectangle in the damage. `at`: its layer's pixels per unit.
    void traceVisibleParts(const DrawRequest& request, SDL_FPoint at, PixelScale window, FrameTrace& trace, RequestTrace& t);
    // A dot wholly under the opaque pixels of a later picture copied unscaled on the screen cannot be seen:
    // where it moves there damages nothing (a rain behind the dialogue box).
    void hideDotsUnderOpaqueParts(const DrawFrame& frame, SDL_FPoint window, FrameTrace& trace);
    // A request that a clip across it would draw otherwise than whole (see RequestTrace::cutBadly).
    bool cutBadly(const DrawFrame& frame, const DrawRequest& request, SDL_FPoint worldPixels);
    // Draws the frame again inside `boxes` only, over what the window and the world picture hold.
    void drawBoxes(const DrawFrame& frame, const std::vector<SDL_Rect>& boxes, bool ownPicture);
    // Particles that fall right under the world's lights and grade (rain) are drawn over the graded world
    // instead, each dot in the colour the lights and the grade give the pixel at its centre. The grade is
    // affine in a pixel's colour, so a dot blended over the graded world looks as the graded blend did, to
    // within the change of light and vignette across the dot; and the world's picture then stays as it
    // is while only the rain moves. placeOverGrade finds them (overGrade_, gradeAt_).
    void placeOverGrade(const DrawFrame& frame);
    void drawOverGrade(const DrawFrame& frame);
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
    // The world picture drawn on, at its scale.
    bool targetWorldPicture();
    void endWorldPicture();
    // The frame's drawing area in window pixels.
    SDL_Point windowPixels() const;
    // Whether the world's picture is kept as laid over the window (see shownWorld_).
    bool keepsShownWorld() const;
    // Stretches the world's picture into shownWorld_, whole or only `boxes` (window pixels; `inPicture`:
    // the same in its own pixels), leaving the renderer on it; false when that cannot be done.
    bool stretchIntoShownWorld(const std::vector<SDL_Rect>* boxes, const std::vector<SDL_Rect>* inPicture);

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
    SDL_FPoint windowPixelScale_{1, 1};      // the window's pixels per drawing unit along each axis
    SDL_Rect windowViewport_{0, 0, 0, 0};
    std::vector<bool> hidden_;  // the frame's requests under a later opaque picture
    std::vector<Light> lightsBeforeGrade_;
    TexturePtr worldPicture_;
    SDL_Point worldPictureSize_{0, 0};
    bool worldPictureDrawn_ = false;  // the world picture holds the last frame's world
    // The world's picture as laid over the window, where it is stretched and rain falls over it: each frame
    // puts back the drops' boxes from it with plain copies instead of stretching them again.
    TexturePtr shownWorld_;
    SDL_Point shownWorldSize_{0, 0};
    bool shownWorldDrawn_ = false;  // it holds the last frame's world
    static constexpr std::size_t kNoGrade = SIZE_MAX;
    std::vector<bool> overGrade_;  // the frame's particle requests drawn over the grade
    std::size_t gradeAt_ = kNoGrade;  // the grade they fall over
    std::vector<Light> underLights_;  // the lights and additive fills between them and the grade
    Color underAdded_{0, 0, 0, 0};
    FrameDamage damage_;
    ClipBoxes clip_;
};

}  // namespace engine
