/*
 * Builds a frame's draw requests in two steps: one walk over the shown objects sorts their
 * components into lists, then a series of add methods turns those lists into requests. List order
 * is paint order, so the order of the add calls decides what covers what. compose clears the
 * frame, sets its screen size, runs collect and adds world, grade and screen canvases; build then
 * puts buttons and cursor on top. The public build methods fill the same frame_, so a later call
 * overwrites what an earlier one returned. Camera and mouse positions have y up and are flipped
 * against the screen height on the way in.
 */
#include "engine/frame/frame_builder.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/camera/camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/light2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_process_volume.h"
#include "engine/render/render_settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/cursor.h"
#include "engine/ui/immediate_gui.h"

namespace engine {
namespace {

constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Stable, so canvases of equal sortingOrder keep the order of the walk: parents before children,
// the drawn scene before the persistent one.
void sortByOrder(std::vector<Canvas*>& canvases) {
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

Vec2 screenOf(Engine& engine) {
    const ScreenInfo& screen = engine.service<Input>().screen();
    return {float(screen.width), float(screen.height)};
}

}  // namespace

const DrawFrame& FrameBuilder::build(Engine& engine, bool withCursor) {
    // Must come first: it clears the frame, and the buttons and cursor have to end up behind
    // everything else in the list to be painted over it.
    compose(engine, engine.activeScene(), Camera::main(engine));
    addImmediateButtons(engine);
    if (withCursor) addCursor(engine);
    return frame_;
}

const DrawFrame& FrameBuilder::buildOpening(Engine& engine, Scene& scene) {
    // The camera is looked up in the given scene, since Camera::main is asked with the engine and
    // not with a scene. With no tagged object, or no Camera on it, the frame gets no world.
    GameObject* tagged = scene.findWithTag("MainCamera");
    Camera* camera = tagged ? tagged->getComponent<Camera>() : nullptr;
    if (camera) {
        if (const Vec2 screen = screenOf(engine); screen.x > 0 && screen.y > 0) camera->setScreenSize(screen);
        // The first root that has a virtual camera in its tree decides; the break keeps later
        // roots from moving the camera again. This acts on the scene's own camera component, not
        // on a copy.
        for (const auto& root : scene.roots())
            if (auto* followed = root->getComponentInChildren<VirtualCamera>()) {
                camera->follow(*followed);
                break;
            }
    }
    compose(engine, scene, camera);
    addShownSoon(scene, camera);
    return frame_;
}

const DrawFrame& FrameBuilder::buildShownSoon(Engine& engine) {
    // compose is not run here, so the frame's basic fields are set by hand and nothing but the
    // waiting objects is added. The screen size has to be set before addShownSoon, which reads it.
    frame_.clear();
    Scene& scene = engine.activeScene();
    frame_.scene = &scene;
    frame_.screen = screenOf(engine);
    frame_.renderScale = RenderSettings::renderScale();
    addShownSoon(scene, Camera::main(engine));
    return frame_;
}

void FrameBuilder::addShownSoon(Scene& scene, const Camera* camera) {
    const std::vector<const GameObject*> soon = scene.shownSoon();
    if (soon.empty()) return;
    // A null camera is allowed: the converter then answers every point with no value.
    const CanvasRequests::WorldToDrawing world = toDrawing(camera);
    for (const GameObject* object : soon) canvases_.addAsShown(*object, frame_.screen, world, frame_);
}

const DrawFrame& FrameBuilder::compose(Engine& engine, Scene& scene, const Camera* camera) {
    frame_.clear();
    frame_.scene = &scene;
    frame_.screen = screenOf(engine);
    frame_.renderScale = RenderSettings::renderScale();
    // Runs even without a camera: it fills scenes_ and the world lists for addWorld, but also
    // volume_ and screenCanvases_, which are used below in any case.
    collect(scene, engine.persistentScene());
    if (camera) addWorld(*camera);
    if (const ColorGrade* grade = volume_ ? volume_->grade() : nullptr) {
        // The index is read before the push, so it is the place the grade is about to take: 0
        // while the list is empty. Swapping the two lines would point one past the grade.
        frame_.add(DrawKind::ColorGrade, DrawLayer::Screen, {}).index = uint32_t(frame_.grades.size());
        frame_.grades.push_back(*grade);
    }
    // Screen canvases are not placed through a camera, so every world point they might ask about
    // has no answer.
    const CanvasRequests::WorldToDrawing none = [](Vec2) { return std::optional<Vec2>(); };
    for (Canvas* canvas : screenCanvases_) canvases_.add(*canvas, frame_.screen, none, DrawLayer::Screen, frame_);
    return frame_;
}

// The converter keeps the camera's address and a copy of the current screen height. So
// frame_.screen must be set before this is called, and the result must not be used after the
// camera is gone. With a height of 720, a camera point at y 100 becomes drawing y 620.
CanvasRequests::WorldToDrawing FrameBuilder::toDrawing(const Camera* camera) const {
    return [camera, height = frame_.screen.y](Vec2 world) {
        if (!camera) return std::optional<Vec2>();
        const Vec3 s = camera->worldToScreenPoint({world.x, world.y, 0});
        return std::optional<Vec2>(Vec2{s.x, height - s.y});
    };
}

std::optional<LabelLayout> FrameBuilder::layoutLabel(Engine& engine, const Text& text, TextMeasure& measure) {
    // Set here because a label can be laid out before a frame has been built, and toDrawing takes
    // its height from this field.
    frame_.screen = screenOf(engine);
    return canvases_.layoutLabel(text, frame_.screen, toDrawing(Camera::main(engine)), measure);
}

// The lists hold plain pointers to components the scenes own, so they are emptied and found anew
// on each call and not kept from frame to frame. volume_ must be reset too, as visit only fills it
// while it is null.
void FrameBuilder::collect(const Scene& scene, const Scene& persistent) {
    worldCanvases_.clear();
    screenCanvases_.clear();
    lights_.clear();
    particles_.clear();
    volume_ = nullptr;
    // The drawn scene goes first, which gives it precedence in visit's choice of volume and among
    // canvases of equal order.
    scenes_ = {&scene, &persistent};
    for (const Scene* drawn : scenes_)
        for (const auto& root : drawn->roots()) visit(*root);
    sortByOrder(worldCanvases_);
    sortByOrder(screenCanvases_);
}

// Walks depth first, an object before its children. An inactive object ends the walk for its whole
// subtree, while a disabled component is skipped alone and the children are still visited.
void FrameBuilder::visit(const GameObject& object) {
    if (!object.activeInHierarchy()) return;
    // Enabled is enough: what is active in a live scene is shown, and a scene waiting to go live shows it first.
    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        if (auto* canvas = dynamic_cast<Canvas*>(component.get())) {
            // Only a root canvas gets an entry, so a nested one has no sorting place of its own.
            if (&canvas->rootCanvas() != canvas) continue;
            (canvas->renderMode == CanvasRenderMode::WorldSpace ? worldCanvases_ : screenCanvases_).push_back(canvas);
        } else if (auto* light = dynamic_cast<const Light2D*>(component.get())) {
            lights_.push_back(light);
        } else if (auto* system = dynamic_cast<const ParticleSystem*>(component.get())) {
            particles_.push_back(system);
        } else if (auto* volume = dynamic_cast<const PostProcessVolume*>(component.get())) {
            // The first volume found that has a grade wins; one without a grade does not take the
            // place.
            if (!volume_ && volume->grade()) volume_ = volume;
        }
    }
    for (const auto& child : object.children()) visit(*child);
}

void FrameBuilder::addWorld(const Camera& camera) {
    frame_.hasWorld = true;
    drawList_.collect({scenes_[0], scenes_[1]});
    addSprites(camera);
    addParticles(camera);
    const CanvasRequests::WorldToDrawing world = toDrawing(&camera);
    for (Canvas* canvas : worldCanvases_) canvases_.add(*canvas, frame_.screen, world, DrawLayer::World, frame_);
    addLights(camera);
}

// Turns each sprite's four world corners into an upright rectangle around their centre, plus a
// rotation and flips in the style.
void FrameBuilder::addSprites(const Camera& camera) {
    auto toDrawing = [&](Vec2 world) {
        Vec3 s = camera.worldToScreenPoint({world.x, world.y, 0});
        return Vec2{s.x, frame_.screen.y - s.y};
    };
    for (const DrawItem& item : drawList_.items()) {
        if (!item.sprite) continue;
        const Vec2 bottomLeft = toDrawing(item.corners[0]), bottomRight = toDrawing(item.corners[1]);
        const Vec2 topRight = toDrawing(item.corners[2]), topLeft = toDrawing(item.corners[3]);
        // With y down, an unmirrored sprite has across (100, 0) and up (0, -50), and the cross
        // product tested below is -5000. Mirrored left to right, across is (-100, 0) and the
        // product is +5000: the sprite is then turned by 180 degrees and flipped vertically, which
        // gives the same picture.
        const Vec2 across = bottomRight - bottomLeft, up = topLeft - bottomLeft;
        const float w = length(across), h = length(up);
        // Written as a negated test so that a NaN size is skipped as well as one under half a
        // pixel.
        if (!(w >= 0.5f && h >= 0.5f)) continue;
        const Vec2 centre = (bottomLeft + topRight) * 0.5f;
        DrawRequest& r = frame_.add(DrawKind::TiledPicture, DrawLayer::World, {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h});
        r.texture = item.sprite->path();
        QuadStyle& style = r.style;
        style.tint = item.color;
        style.flipX = item.flipX;
        style.flipY = item.flipY;
        // The angle of the bottom edge in y-down coordinates: an edge pointing straight up the
        // screen, (0, -100), gives -90.
        style.rotationDegrees = std::atan2(across.y, across.x) * kRadToDeg;
        // A mirrored placement (one negative scale) is the turned picture flipped top to bottom.
        if (across.x * up.y - across.y * up.x > 0) style.flipY = !style.flipY;
    }
}

void FrameBuilder::addParticles(const Camera& camera) {
    // Pixels per world unit; orthographicSize is half the view's height in units. A 720 pixel
    // screen and a size of 5 give 72.
    const float perUnit = frame_.screen.y / (2 * camera.orthographicSize);
    for (const ParticleSystem* system : particles_) {
        // The reference stays valid through the inner loop because only dots grows there; another
        // frame_.add would be free to move the requests.
        DrawRequest& r = frame_.add(DrawKind::Particles, DrawLayer::World, {});
        r.index = uint32_t(frame_.dots.size());
        for (const Particle& p : system->particles()) {
            const Vec3 s = camera.worldToScreenPoint({p.position.x, p.position.y, 0});
            const Vec2 centre{s.x, frame_.screen.y - s.y};
            // A particle's size is its diameter: 0.5 units at 72 pixels per unit give a radius of
            // 18.
            const float radius = p.size * perUnit * 0.5f;
            // A dot wholly off the screen is not sent: most of a rain falls outside the view.
            if (!(centre.x + radius >= 0 && centre.x - radius <= frame_.screen.x && centre.y + radius >= 0 &&
                  centre.y - radius <= frame_.screen.y))
                continue;
            frame_.dots.push_back({centre, radius, p.color});
        }
        // Counted from the list's growth, because skipped dots leave no entry. A system with no
        // dot in view still has its request, with a count of 0.
        r.count = uint32_t(frame_.dots.size()) - r.index;
    }
}

void FrameBuilder::addLights(const Camera& camera) {
    const Vec2 screen = frame_.screen;
    const float perUnit = screen.y / (2 * camera.orthographicSize);
    for (const Light2D* light : lights_) {
        if (light->lightType == LightType::Global) {
            // A global light covers the screen as an additive fill, with its strength multiplied
            // into the colour: intensity 0.5 turns (1, 0.8, 0.6) into (0.5, 0.4, 0.3), alpha
            // unchanged. A negative intensity counts as 0.
            const float i = std::max(0.0f, light->intensity);
            const Color c = light->color;
            DrawRequest& r = frame_.add(DrawKind::Fill, DrawLayer::World, {0, 0, screen.x, screen.y});
            r.style.tint = Color{c.r * i, c.g * i, c.b * i, c.a};
            r.style.blend = BlendMode::Additive;
            continue;
        }
        Vec3 s = camera.worldToScreenPoint(light->transform().position());
        // For this kind the rectangle holds centre and radius, not a corner and a size: a radius
        // of 2 units at 72 pixels per unit is 144 in w.
        DrawRequest& r = frame_.add(DrawKind::Light, DrawLayer::World, {s.x, screen.y - s.y, light->radius * perUnit, 0});
        r.style.tint = light->color;
        r.intensity = light->intensity;
    }
}

void FrameBuilder::addImmediateButtons(Engine& engine) {
    const auto& buttons = engine.service<ImmediateGui>().buttons();
    // The labels' lines are held here; reserving keeps the texts' pointers to them valid.
    frame_.ownLines.reserve(buttons.size());
    for (const ImmediateButton& b : buttons) {
        const Vec2 size = b.rect.size();
        // Taken over without a flip, so button rectangles are read as drawing coordinates, y down.
        const DrawRect rect{b.rect.min.x, b.rect.min.y, size.x, size.y};
        frame_.add(DrawKind::Fill, DrawLayer::Screen, rect).style.tint =
            b.pressed ? Color{0.55f, 0.55f, 0.6f, 0.95f} : Color{0.25f, 0.27f, 0.32f, 0.9f};
        TextStyle style;
        // The label grows with the button within limits: height 40 gives 18 pixels, 10 gives 8 and
        // 200 gives 48.
        style.pixelSize = std::clamp(int(size.y * 0.45f), 8, 48);
        style.horizontal = HorizontalAlign::Center;
        style.vertical = VerticalAlign::Middle;
        frame_.ownLines.push_back({TextLine{{TextRun{b.label, std::nullopt}}}});
        frame_.add(DrawKind::Text, DrawLayer::Screen, rect).index = uint32_t(frame_.texts.size());
        frame_.texts.push_back({&frame_.ownLines.back(), style});
    }
}

CursorPicture cursorPicture(Engine& engine) {
    const Cursor& cursor = engine.service<Cursor>();
    // Path and hot spot are filled before the sprite is loaded, so after a failure the caller
    // still sees which picture was meant, with readable left false.
    CursorPicture picture{cursor.sprite().path(), cursor.hotSpot()};
    if (picture.path.empty()) return picture;
    try {
        const Sprite* sprite = cursor.sprite().get();
        picture = {sprite->path(), cursor.hotSpot(), sprite->widthPx(), sprite->heightPx(), true};
    } catch (const std::exception& e) {
        warnOnce(std::string("cursor picture not shown: ") + e.what());
    }
    return picture;
}

void FrameBuilder::addCursor(Engine& engine) {
    const CursorPicture cursor = cursorPicture(engine);
    if (!cursor.readable) return;
    const Vec2 mouse = engine.service<Input>().mousePosition();
    // The hot spot is measured from the picture's top-left corner and must land on the mouse. On a
    // 720 high screen, mouse (300, 500) and hot spot (4, 2) put the corner at (296, 218).
    const DrawRect rect{mouse.x - cursor.hotSpot.x, frame_.screen.y - mouse.y - cursor.hotSpot.y, float(cursor.width),
                        float(cursor.height)};
    DrawRequest& r = frame_.add(DrawKind::Picture, DrawLayer::Screen, rect);
    r.texture = cursor.path;
    r.rasterWidth = cursor.width;
    r.rasterHeight = cursor.height;
}

}  // namespace engine
