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
    // The object's tree as it will be drawn once shown (see Scene::showSoon): the object counts as shown
    // whatever its own and its parents' active flags say, its children by their own. Nothing when it is
    // under no canvas.
    void addAsShown(const GameObject& object, Vec2 screen, const WorldToDrawing& worldToDrawing, DrawFrame& out);
    // The label as it would be drawn (shown or not); empty when it is under no canvas or off the view.
    std::optional<LabelLayout> layoutLabel(const Text& text, Vec2 screen, const WorldToDrawing& worldToDrawing,
                                           TextMeasure& measure);

private:
    struct Placed {
        DrawRect rect;        // drawing coordinates
        float pixelsPerUnit;  // drawing pixels per font-size unit: the object's scale in its canvas, on screen
    };
    void enter(Canvas& root, Vec2 screen, const WorldToDrawing& worldToDrawing);
    // Whether an object of the tree is drawn: as the hierarchy says, or (below an object added as shown) by
    // its own flag alone, or at all events (that object itself).
    enum class Shown { ByHierarchy, BySelf, Always };
    void addTree(const GameObject& object, Color tint, Shown shown = Shown::ByHierarchy);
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
