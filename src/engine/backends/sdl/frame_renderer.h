#pragma once
// Executes one frame's draw requests on an SDL_Renderer, in drawing coordinates the size of the frame's
// screen (y down): world requests into a picture of their own when the render scale asks for a smaller one
// or a colour grade follows them, screen requests over it at full resolution. What a later opaque picture
// hides is not drawn.
#include <vector>

#include "engine/backends/sdl/painter.h"
#include "engine/backends/sdl/text_renderer.h"
#include "engine/backends/sdl/texture_cache.h"
#include "engine/frame/draw_request.h"

namespace engine {

class FrameRenderer {
public:
    static constexpr Color kBackground{0, 0, 0, 1};

    explicit FrameRenderer(SDL_Renderer* renderer);

    void draw(const DrawFrame& frame);

    TextureCache& textures() { return textures_; }
    TextRenderer& text() { return text_; }

private:
    // `shown` false: a hidden tiled picture only keeps its tiles asked for.
    void drawPicture(const DrawRequest& request, bool tileable, bool shown);
    // An upright picture held in tiles: the tiles in view are drawn, the ring around them is prepared.
    void drawTiled(SvgTiles& tiles, const SDL_FRect& rect, const QuadStyle& style, bool shown);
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
    TextureCache textures_;
    TextRenderer text_;
    TexturePtr white_;
    Vec2 screen_;
    float windowScale_ = 1, worldScale_ = 1;  // pixels per drawing unit of the screen and world requests
    std::vector<bool> hidden_;  // the frame's requests under a later opaque picture
    TexturePtr worldPicture_;
    SDL_Point worldPictureSize_{0, 0};
};

}  // namespace engine
