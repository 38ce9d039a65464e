#pragma once
// Turns what the engine shows into one frame's draw requests. Back to front: the world through the main
// camera (sprites in draw-list order, particles, world-space canvases, additive lights), the shown volume's
// colour grade over it, then screen-space canvases by sorting order, immediate-mode buttons, and the cursor.
#include <array>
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
class Scene;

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
    // The world of a scene that is not live yet as its first frame will show it, as far as its file and its
    // components' onSceneRead tell: its sprites through its main camera placed where its virtual camera opens.
    // Its interface as its file lays it out, and what its start will show as far as it was named
    // (Scene::showSoon). For getting pictures ready.
    const DrawFrame& buildOpening(Engine& engine, Scene& scene);
    // What the live scene's objects about to show (Scene::showSoon) will draw once shown; empty when none is
    // waiting. For getting pictures ready.
    const DrawFrame& buildShownSoon(Engine& engine);

    // A label laid out as the next frame would lay it out, through the main camera if on a world canvas.
    std::optional<LabelLayout> layoutLabel(Engine& engine, const Text& text, TextMeasure& measure);

private:
    CanvasRequests::WorldToDrawing toDrawing(const Camera* camera) const;
    // The scene's world through the camera, if any, and its interface.
    const DrawFrame& compose(Engine& engine, Scene& scene, const Camera* camera);
    void collect(const Scene& scene, const Scene& persistent);
    void visit(const GameObject& object);
    void addWorld(const Camera& camera);
    void addSprites(const Camera& camera);
    void addParticles(const Camera& camera);
    void addLights(const Camera& camera);
    void addShownSoon(Scene& scene, const Camera* camera);
    void addImmediateButtons(Engine& engine);
    void addCursor(Engine& engine);

    DrawFrame frame_;
    std::array<const Scene*, 2> scenes_{};  // drawn, and the persistent scene
    CanvasRequests canvases_;
    DrawList drawList_;
    // Found by one walk over the shown objects each frame; the lists are reused.
    std::vector<Canvas*> worldCanvases_, screenCanvases_;
    std::vector<const Light2D*> lights_;
    std::vector<const ParticleSystem*> particles_;
    const PostProcessVolume* volume_ = nullptr;
};

}  // namespace engine
