#pragma once
// Draws interface trees: the images and text labels under one root canvas, in hierarchy order (parents
// before children, earlier siblings first), each at the rectangle its RectTransform gives it.
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>

#include "engine/backends/sdl/painter.h"
#include "engine/backends/sdl/text_renderer.h"
#include "engine/backends/sdl/texture_cache.h"
#include "engine/base/math.h"
#include "engine/render/sprite.h"

namespace engine {

class Canvas;
class GameObject;
class Image;
class Text;

// Where a label's text goes: its rectangle and the block laid out in it, in drawing coordinates.
struct LabelLayout {
    SDL_FRect box;
    TextLayout text;
};

class CanvasPainter {
public:
    // Maps a world point to drawing coordinates (y down); empty when there is no camera.
    using WorldToDrawing = std::function<std::optional<Vec2>(Vec2)>;

    CanvasPainter(SDL_Renderer* renderer, Painter& painter, TextureCache& textures, TextRenderer& text);

    // `screen` is the size of the drawing area, which screen-space canvases cover.
    void draw(Canvas& root, Vec2 screen, const WorldToDrawing& worldToDrawing);
    // The label as draw() would lay it out (shown or not); empty when it is under no canvas or off the view.
    std::optional<LabelLayout> layoutLabel(const Text& text, Vec2 screen, const WorldToDrawing& worldToDrawing);

private:
    struct Placed {
        SDL_FRect rect;       // drawing coordinates
        float pixelsPerUnit;  // drawing pixels per font-size unit: the object's scale in its canvas, on screen
    };
    void enter(Canvas& root, Vec2 screen, const WorldToDrawing& worldToDrawing);
    void drawTree(const GameObject& object, Color tint);
    std::optional<Placed> place(const GameObject& object) const;
    void drawImage(const Image& image, const AssetRef<Sprite>& picture, const Placed& at, Color tint);
    void drawText(const Text& text, const Placed& at, Color tint);
    SDL_Texture* white();
    // The picture, or nullptr when none is set or it cannot be read (logged once per file).
    const Sprite* resolve(const AssetRef<Sprite>& ref);

    SDL_Renderer* renderer_;
    Painter& painter_;
    TextureCache& textures_;
    TextRenderer& text_;
    TexturePtr white_;
    std::unordered_set<std::string> unreadable_;
    // Set for the canvas being drawn.
    Vec2 screen_;
    const GameObject* worldCanvas_ = nullptr;
    const WorldToDrawing* worldToDrawing_ = nullptr;
};

}  // namespace engine
