#include "engine/backends/sdl/frame_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/light2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_process_volume.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/cursor.h"
#include "engine/ui/immediate_gui.h"

namespace engine {
namespace {

constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

void sortByOrder(std::vector<Canvas*>& canvases) {
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), painter_(renderer), textures_(renderer), text_(renderer),
      canvases_(renderer, painter_, textures_, text_) {}

uint64_t FrameRenderer::signature(Engine& engine, bool withCursor) {
    FrameSignature signature;
    recording_ = &signature;
    painter_.record(&signature);
    text_.record(&signature);
    draw(engine, withCursor);
    recording_ = nullptr;
    painter_.record(nullptr);
    text_.record(nullptr);
    return signature.value();
}

void FrameRenderer::draw(Engine& engine, bool withCursor) {
    const ScreenInfo& screen = engine.service<Input>().screen();
    screen_ = {float(screen.width), float(screen.height)};
    if (recording_) {
        recording_->addAll(screen_.x, screen_.y, RenderSettings::renderScale());
    } else {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    collect(engine);
    if (const Camera* camera = Camera::main(engine)) drawWorld(engine, *camera);
    if (const ColorGrade* grade = volume_ ? volume_->grade() : nullptr) painter_.drawColorGrade(*grade);
    const CanvasPainter::WorldToDrawing none = [](Vec2) { return std::optional<Vec2>(); };
    for (Canvas* canvas : screenCanvases_) canvases_.draw(*canvas, screen_, none);
    drawImmediateButtons(engine);
    if (withCursor) drawCursor(engine);
}

CanvasPainter::WorldToDrawing FrameRenderer::toDrawing(const Camera* camera) const {
    return [camera, height = screen_.y](Vec2 world) {
        if (!camera) return std::optional<Vec2>();
        const Vec3 s = camera->worldToScreenPoint({world.x, world.y, 0});
        return std::optional<Vec2>(Vec2{s.x, height - s.y});
    };
}

std::optional<LabelLayout> FrameRenderer::layoutLabel(Engine& engine, const Text& text) {
    const ScreenInfo& screen = engine.service<Input>().screen();
    screen_ = {float(screen.width), float(screen.height)};
    return canvases_.layoutLabel(text, screen_, toDrawing(Camera::main(engine)));
}

void FrameRenderer::collect(Engine& engine) {
    worldCanvases_.clear();
    screenCanvases_.clear();
    lights_.clear();
    particles_.clear();
    volume_ = nullptr;
    for (Scene* scene : {&engine.activeScene(), &engine.persistentScene()})
        for (const auto& root : scene->roots()) visit(*root);
    sortByOrder(worldCanvases_);
    sortByOrder(screenCanvases_);
}

void FrameRenderer::visit(const GameObject& object) {
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
        if (!component->isActiveAndEnabled()) continue;
        if (auto* canvas = dynamic_cast<Canvas*>(component.get())) {
            if (&canvas->rootCanvas() != canvas) continue;
            (canvas->renderMode == CanvasRenderMode::WorldSpace ? worldCanvases_ : screenCanvases_).push_back(canvas);
        } else if (auto* light = dynamic_cast<const Light2D*>(component.get())) {
            lights_.push_back(light);
        } else if (auto* system = dynamic_cast<const ParticleSystem*>(component.get())) {
            particles_.push_back(system);
        } else if (auto* volume = dynamic_cast<const PostProcessVolume*>(component.get())) {
            if (!volume_ && volume->grade()) volume_ = volume;
        }
    }
    for (const auto& child : object.children()) visit(*child);
}

void FrameRenderer::drawWorld(Engine& engine, const Camera& camera) {
    const bool scaled = beginScaledWorld(RenderSettings::renderScale());
    drawList_.collect(engine);
    drawSprites(camera);
    drawParticles(camera);
    const CanvasPainter::WorldToDrawing world = toDrawing(&camera);
    for (Canvas* canvas : worldCanvases_) canvases_.draw(*canvas, screen_, world);
    drawLights(camera);
    if (scaled) endScaledWorld();
}

void FrameRenderer::drawSprites(const Camera& camera) {
    auto toDrawing = [&](Vec2 world) {
        Vec3 s = camera.worldToScreenPoint({world.x, world.y, 0});
        return Vec2{s.x, screen_.y - s.y};
    };
    const float raster = pixelsPerDrawingUnit(renderer_);
    for (const DrawItem& item : drawList_.items()) {
        if (!item.sprite) continue;
        const Vec2 bottomLeft = toDrawing(item.corners[0]), bottomRight = toDrawing(item.corners[1]);
        const Vec2 topRight = toDrawing(item.corners[2]), topLeft = toDrawing(item.corners[3]);
        const Vec2 across = bottomRight - bottomLeft, up = topLeft - bottomLeft;
        const float w = length(across), h = length(up);
        if (!(w >= 0.5f && h >= 0.5f)) continue;
        QuadStyle style;
        style.tint = item.color;
        style.flipX = item.flipX;
        style.flipY = item.flipY;
        style.rotationDegrees = std::atan2(across.y, across.x) * kRadToDeg;
        // A mirrored placement (one negative scale) is the turned picture flipped top to bottom.
        if (across.x * up.y - across.y * up.x > 0) style.flipY = !style.flipY;
        const Vec2 centre = (bottomLeft + topRight) * 0.5f;
        SDL_Texture* texture = textures_.get(item.sprite->path(), int(std::lround(w * raster)), int(std::lround(h * raster)));
        painter_.drawQuad(texture, {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h}, style);
    }
}

void FrameRenderer::drawParticles(const Camera& camera) {
    const float perUnit = screen_.y / (2 * camera.orthographicSize);
    for (const ParticleSystem* system : particles_)
        for (const Particle& p : system->particles()) {
            Vec3 s = camera.worldToScreenPoint({p.position.x, p.position.y, 0});
            painter_.drawDot({s.x, screen_.y - s.y}, p.size * perUnit * 0.5f, p.color);
        }
}

void FrameRenderer::drawLights(const Camera& camera) {
    const float perUnit = screen_.y / (2 * camera.orthographicSize);
    for (const Light2D* light : lights_) {
        if (light->lightType == LightType::Global) {
            const float i = std::max(0.0f, light->intensity);
            const Color c = light->color;
            painter_.fillRect({0, 0, screen_.x, screen_.y}, Color{c.r * i, c.g * i, c.b * i, c.a}, BlendMode::Additive);
            continue;
        }
        Vec3 world = light->transform().position();
        Vec3 s = camera.worldToScreenPoint(world);
        painter_.drawLight({s.x, screen_.y - s.y}, light->radius * perUnit, light->color, light->intensity);
    }
}

void FrameRenderer::drawImmediateButtons(Engine& engine) {
    for (const ImmediateButton& b : engine.service<ImmediateGui>().buttons()) {
        const Vec2 size = b.rect.size();
        const SDL_FRect rect{b.rect.min.x, b.rect.min.y, size.x, size.y};
        painter_.fillRect(rect, b.pressed ? Color{0.55f, 0.55f, 0.6f, 0.95f} : Color{0.25f, 0.27f, 0.32f, 0.9f});
        TextStyle style;
        style.pixelSize = std::clamp(int(size.y * 0.45f), 8, 48);
        style.horizontal = HorizontalAlign::Center;
        style.vertical = VerticalAlign::Middle;
        text_.draw({TextLine{{TextRun{b.label, std::nullopt}}}}, rect, style);
    }
}

void FrameRenderer::drawCursor(Engine& engine) {
    const Cursor& cursor = engine.service<Cursor>();
    if (cursor.sprite().empty()) return;
    const Sprite* sprite = nullptr;
    try {
        sprite = cursor.sprite().get();
    } catch (const std::exception& e) {
        warnOnce(std::string("cursor picture not shown: ") + e.what());
        return;
    }
    const Vec2 mouse = engine.service<Input>().mousePosition();
    const Vec2 hot = cursor.hotSpot();
    SDL_Texture* texture = textures_.get(sprite->path(), sprite->widthPx(), sprite->heightPx());
    painter_.drawQuad(texture, {mouse.x - hot.x, screen_.y - mouse.y - hot.y, float(sprite->widthPx()), float(sprite->heightPx())});
}

bool FrameRenderer::beginScaledWorld(float scale) {
    if (!(scale < 1) || recording_) return false;
    const SDL_Point size{std::max(1, int(std::lround(screen_.x * scale))), std::max(1, int(std::lround(screen_.y * scale)))};
    if (!scaledWorld_ || size.x != scaledSize_.x || size.y != scaledSize_.y) {
        scaledWorld_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
        scaledSize_ = size;
        if (!scaledWorld_) {
            warnOnce(std::string("cannot draw the world at a lower render scale: ") + SDL_GetError());
            return false;
        }
    }
    if (SDL_SetRenderTarget(renderer_, scaledWorld_.get()) != 0) return false;
    SDL_RenderSetScale(renderer_, float(size.x) / screen_.x, float(size.y) / screen_.y);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    return true;
}

void FrameRenderer::endScaledWorld() {
    // Back on the window, whose logical scaling SDL restores.
    SDL_SetRenderTarget(renderer_, nullptr);
    const SDL_FRect whole{0, 0, screen_.x, screen_.y};
    SDL_SetTextureBlendMode(scaledWorld_.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopyF(renderer_, scaledWorld_.get(), nullptr, &whole);
}

}  // namespace engine
