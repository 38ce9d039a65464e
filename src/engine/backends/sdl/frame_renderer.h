#pragma once
// Draws one frame of the engine's state onto an SDL_Renderer, in drawing coordinates the size of the
// input model's screen (y down). Back to front: the world through the main camera (sprites in draw-list
// order, particles, world-space canvases, additive lights) at the render scale, the shown volume's colour
// grade over it, then screen-space canvases by sorting order, immediate-mode buttons, and the cursor.
#include <vector>

#include "engine/backends/sdl/canvas_painter.h"
#include "engine/backends/sdl/frame_signature.h"
#include "engine/backends/sdl/painter.h"
#include "engine/backends/sdl/text_renderer.h"
#include "engine/backends/sdl/texture_cache.h"
#include "engine/render/draw_list.h"

namespace engine {

class Camera;
class Canvas;
class Engine;
class Light2D;
class ParticleSystem;
class PostProcessVolume;
class Text;

class FrameRenderer {
public:
    static constexpr Color kBackground{0, 0, 0, 1};

    explicit FrameRenderer(SDL_Renderer* renderer);

    // `drawCursor`: a real window shows the cursor picture; an off-screen frame has no pointer.
    void draw(Engine& engine, bool drawCursor);
    // The fingerprint of what draw() would draw now, without drawing anything.
    uint64_t signature(Engine& engine, bool drawCursor);

    // A label laid out as the next draw would lay it out, through the main camera if on a world canvas.
    std::optional<LabelLayout> layoutLabel(Engine& engine, const Text& text);

    TextureCache& textures() { return textures_; }
    TextRenderer& text() { return text_; }

private:
    CanvasPainter::WorldToDrawing toDrawing(const Camera* camera) const;
    void collect(Engine& engine);
    void visit(const GameObject& object);
    void drawWorld(Engine& engine, const Camera& camera);
    void drawSprites(const Camera& camera);
    void drawParticles(const Camera& camera);
    void drawLights(const Camera& camera);
    void drawImmediateButtons(Engine& engine);
    void drawCursor(Engine& engine);
    // Starts drawing the world into a smaller picture when the render scale asks for one; false if not.
    bool beginScaledWorld(float scale);
    void endScaledWorld();

    SDL_Renderer* renderer_;
    FrameSignature* recording_ = nullptr;
    Painter painter_;
    TextureCache textures_;
    TextRenderer text_;
    CanvasPainter canvases_;
    DrawList drawList_;
    Vec2 screen_;
    TexturePtr scaledWorld_;
    SDL_Point scaledSize_{0, 0};
    // Found by one walk over the shown objects each frame; the lists are reused.
    std::vector<Canvas*> worldCanvases_, screenCanvases_;
    std::vector<const Light2D*> lights_;
    std::vector<const ParticleSystem*> particles_;
    const PostProcessVolume* volume_ = nullptr;
};

}  // namespace engine
