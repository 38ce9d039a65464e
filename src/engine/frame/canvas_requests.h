#pragma once
// The draw requests of interface trees: the images and text labels under one root canvas, in hierarchy
// order (parents before children, earlier siblings first), each at the rectangle its RectTransform gives it.
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>

#include "engine/base/asset_ref.h"
#include "engine/frame/draw_request.h"
#include "engine/render/sprite.h"

namespace engine {

class Canvas;
class GameObject;
class Image;
class Text;

// Where a label's text goes: its rectangle and the block laid out in it, in drawing coordinates.
struct LabelLayout {
    DrawRect box;
    TextLayout text;
};

class CanvasRequests {
public:
    // Maps a world point to drawing coordinates (y down); empty when there is no camera.
    using WorldToDrawing = std::function<std::optional<Vec2>(Vec2)>;

    // `screen` is the size of the drawing area, which screen-space canvases cover.
    void add(Canvas& root, Vec2 screen, const WorldToDrawing& worldToDrawing, DrawLayer layer, DrawFrame& out);
    // The label as it would be drawn (shown or not); empty when it is under no canvas or off the view.
    std::optional<LabelLayout> layoutLabel(const Text& text, Vec2 screen, const WorldToDrawing& worldToDrawing,
                                           TextMeasure& measure);

private:
    struct Placed {
        DrawRect rect;        // drawing coordinates
        float pixelsPerUnit;  // drawing pixels per font-size unit: the object's scale in its canvas, on screen
    };
    void enter(Canvas& root, Vec2 screen, const WorldToDrawing& worldToDrawing);
    void addTree(const GameObject& object, Color tint);
    std::optional<Placed> place(const GameObject& object) const;
    void addImage(const Image& image, const AssetRef<Sprite>& picture, const Placed& at, Color tint);
    void addText(const Text& text, const Placed& at, Color tint);
    // The picture, or nullptr when none is set or it cannot be read (logged once per file).
    const Sprite* resolve(const AssetRef<Sprite>& ref);

    std::unordered_set<std::string> unreadable_;
    // Set for the canvas being added.
    Vec2 screen_;
    const GameObject* worldCanvas_ = nullptr;
    const WorldToDrawing* worldToDrawing_ = nullptr;
    DrawFrame* out_ = nullptr;
    DrawLayer layer_ = DrawLayer::Screen;
};

}  // namespace engine
