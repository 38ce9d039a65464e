#pragma once
// Turns what the engine shows into one frame's draw requests. Back to front: the world through the main
// camera (sprites in draw-list order, particles, world-space canvases, additive lights), the shown volume's
// colour grade over it, then screen-space canvases by sorting order, immediate-mode buttons, and the cursor.
#include <optional>
#include <string>
#include <vector>

#include "engine/frame/canvas_requests.h"
#include "engine/frame/draw_request.h"
#include "engine/render/draw_list.h"

namespace engine {

class Camera;
class Engine;
class Light2D;
class ParticleSystem;
class PostProcessVolume;

// The cursor service's picture, resolved. No path: the system's own cursor; not readable: nothing is shown
// (logged once).
struct CursorPicture {
    std::string path;
    Vec2 hotSpot;
    int width = 0, height = 0;
    bool readable = false;
};
CursorPicture cursorPicture(Engine& engine);

class FrameBuilder {
public:
    // `withCursor`: a real window shows the cursor picture; an off-screen frame has no pointer. The frame is
    // valid until the next frame step or build.
    const DrawFrame& build(Engine& engine, bool withCursor);

    // A label laid out as the next frame would lay it out, through the main camera if on a world canvas.
    std::optional<LabelLayout> layoutLabel(Engine& engine, const Text& text, TextMeasure& measure);

private:
    CanvasRequests::WorldToDrawing toDrawing(const Camera* camera) const;
    void collect(Engine& engine);
    void visit(const GameObject& object);
    void addWorld(Engine& engine, const Camera& camera);
    void addSprites(const Camera& camera);
    void addParticles(const Camera& camera);
    void addLights(const Camera& camera);
    void addImmediateButtons(Engine& engine);
    void addCursor(Engine& engine);

    DrawFrame frame_;
    CanvasRequests canvases_;
    DrawList drawList_;
    // Found by one walk over the shown objects each frame; the lists are reused.
    std::vector<Canvas*> worldCanvases_, screenCanvases_;
    std::vector<const Light2D*> lights_;
    std::vector<const ParticleSystem*> particles_;
    const PostProcessVolume* volume_ = nullptr;
};

}  // namespace engine
