#pragma once
// Executes one frame's draw requests on an SDL_Renderer, in drawing coordinates the size of the frame's
// screen (y down): world requests into a smaller picture when the render scale asks for one, screen
// requests over it at full resolution.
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
    void drawPicture(const DrawRequest& request, bool tileable);
    // An upright picture held in tiles: the tiles in view are drawn, the ring around them is prepared.
    void drawTiled(SvgTiles& tiles, const SDL_FRect& rect, const QuadStyle& style);
    SDL_Texture* white();
    // Starts drawing the world into a smaller picture when the render scale asks for one; false if not.
    bool beginScaledWorld(float scale);
    void endScaledWorld();

    SDL_Renderer* renderer_;
    const void* drawnScene_ = nullptr;  // whose pictures the cache holds
    Painter painter_;
    TextureCache textures_;
    TextRenderer text_;
    TexturePtr white_;
    Vec2 screen_;
    TexturePtr scaledWorld_;
    SDL_Point scaledSize_{0, 0};
};

}  // namespace engine
