/*
 * Turns the Image and Text components under a canvas into draw requests. Each public method calls
 * enter first, because place reads the screen size, world canvas and mapping function stored
 * there; add and addAsShown also set the output frame and layer for the walk. addTree then goes
 * down the objects, carrying the tint, asks place for each rectangle and appends through addImage
 * and addText. The mapping function is kept by address, so this state is good only during the call
 * that set it.
 */
#include "engine/frame/canvas_requests.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

TextStyle styleOf(const Text& text, float pixelsPerUnit, Color tint) {
    TextStyle style;
    // Font size 24 at 1.5 pixels per unit gives 36. This size may come out as 0, while the
    // smallest size for shrinking is kept at 1 or more.
    style.pixelSize = std::max(0, int(std::lround(float(text.fontSize) * pixelsPerUnit)));
    style.color = times(text.color, tint);
    const int a = int(text.alignment);
    // Alignments count along rows of three: 5 gives horizontal 2 and vertical 1. The numbering of
    // the three enums must keep matching this.
    style.horizontal = HorizontalAlign(a % 3);
    style.vertical = VerticalAlign(a / 3);
    style.wrap = text.wrap;
    style.shrinkToFit = text.shrinkToFit;
    style.minPixelSize = std::max(1, int(std::lround(float(text.minFontSize) * pixelsPerUnit)));
    return style;
}

}  // namespace

void CanvasRequests::add(Canvas& root, Vec2 screen, const WorldToDrawing& worldToDrawing, DrawLayer layer, DrawFrame& out) {
    enter(root, screen, worldToDrawing);
    out_ = &out;
    layer_ = layer;
    addTree(root.gameObject(), Color{1, 1, 1, 1});
    out_ = nullptr;
}

void CanvasRequests::addAsShown(const GameObject& object, Vec2 screen, const WorldToDrawing& worldToDrawing, DrawFrame& out) {
    const CanvasPlacement placed = placeInCanvas(object, screen);
    if (!placed.root) return;
    Canvas& root = placed.root->rootCanvas();
    enter(root, screen, worldToDrawing);
    out_ = &out;
    // The caller names no layer here, so it follows from the root canvas's render mode.
    layer_ = root.renderMode == CanvasRenderMode::WorldSpace ? DrawLayer::World : DrawLayer::Screen;
    addTree(object, Color{1, 1, 1, 1}, Shown::Always);
    out_ = nullptr;
}

void CanvasRequests::enter(Canvas& root, Vec2 screen, const WorldToDrawing& worldToDrawing) {
    screen_ = screen;
    worldCanvas_ = root.renderMode == CanvasRenderMode::WorldSpace ? &root.gameObject() : nullptr;
    worldToDrawing_ = &worldToDrawing;
}

std::optional<LabelLayout> CanvasRequests::layoutLabel(const Text& text, Vec2 screen, const WorldToDrawing& worldToDrawing,
                                                       TextMeasure& measure) {
    const CanvasPlacement placed = placeInCanvas(text.gameObject(), screen);
    if (!placed.root) return std::nullopt;
    enter(*placed.root, screen, worldToDrawing);
    const std::optional<Placed> at = place(text.gameObject());
    if (!at) return std::nullopt;
    const TextStyle style = styleOf(text, at->pixelsPerUnit, Color{1, 1, 1, 1});
    return LabelLayout{at->rect, measure.layout(text.richText().lines, {at->rect.w, at->rect.h}, style)};
}

// `tint` dims what lies under a control that cannot be used (a locked stage's button and its label), unless
// the control has a picture of its own for that.
void CanvasRequests::addTree(const GameObject& object, Color tint, Shown shown) {
    // An object that fails its test takes its whole subtree with it. Shown::Always passes both
    // tests.
    if (shown == Shown::ByHierarchy ? !object.activeInHierarchy() : shown == Shown::BySelf && !object.activeSelf()) return;
    const AssetRef<Sprite>* swapped = nullptr;
    if (const auto* control = object.getComponent<Selectable>(); control && !control->interactable) {
        // With a disabled picture the tint stays as it was, so the children are not dimmed either.
        // The picture replaces only this object's own image.
        if (control->disabledSprite.empty())
            tint = times(tint, control->disabledTint);
        else
            swapped = &control->disabledSprite;
    }
    const auto* image = object.getComponent<Image>();
    const auto* text = object.getComponent<Text>();
    // The object is active: enabled is enough, in a live scene and in one waiting to go live alike.
    if ((image && image->enabled()) || (text && text->enabled())) {
        // An object that cannot be placed is skipped by itself; its children are still tried
        // below.
        if (std::optional<Placed> at = place(object)) {
            if (image && image->enabled()) addImage(*image, swapped ? *swapped : image->sprite, *at, tint);
            if (text && text->enabled()) addText(*text, *at, tint);
        }
    }
    // Always holds for the top object alone. Below it each child's own flag decides, because
    // activeInHierarchy would be false for all of them under a hidden parent.
    const Shown children = shown == Shown::ByHierarchy ? Shown::ByHierarchy : Shown::BySelf;
    for (const auto& child : object.children()) addTree(*child, tint, children);
}

std::optional<CanvasRequests::Placed> CanvasRequests::place(const GameObject& object) const {
    const CanvasPlacement placed = placeInCanvas(object, screen_);
    if (!placed.root) return std::nullopt;
    const UiRect r = placed.rect;
    // The rectangle carries the scales between the object and its canvas; a label's font size must too.
    const float scale = placed.scale;
    if (!worldCanvas_) {
        // The screen frame has its origin at the centre, y up.
        const Vec2 half = screen_ * 0.5f;
        // The top edge comes from max.y because y flips. On an 800 by 600 screen, a rectangle from
        // (-100, -50) to (100, 50) lands at x 300, y 250, sized 200 by 100.
        return Placed{{r.min.x + half.x, half.y - r.max.y, r.size().x, r.size().y}, scale};
    }
    // A world-space canvas is drawn axis-aligned, spanning its projected corners.
    const Transform& frame = worldCanvas_->transform();
    // The limits start crossed, so the first corner replaces them all. All four corners are
    // needed, since under a rotated canvas any of them can be the outermost.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (Vec2 corner : {r.min, r.max, Vec2{r.min.x, r.max.y}, Vec2{r.max.x, r.min.y}}) {
        Vec3 world = frame.transformPoint({corner.x, corner.y, 0});
        std::optional<Vec2> p = (*worldToDrawing_)({world.x, world.y});
        // One corner that cannot be mapped drops the whole rectangle.
        if (!p) return std::nullopt;
        minX = std::min(minX, p->x), maxX = std::max(maxX, p->x);
        minY = std::min(minY, p->y), maxY = std::max(maxY, p->y);
    }
    const float height = r.size().y;
    // A rectangle 100 units high that covers 50 drawing pixels, at scale 2, gives 0.5 * 2 = 1
    // pixel per unit. Zero height gives 0 instead of dividing by it.
    return Placed{{minX, minY, maxX - minX, maxY - minY}, height > 0 ? (maxY - minY) / height * scale : 0};
}

void CanvasRequests::addImage(const Image& image, const AssetRef<Sprite>& picture, const Placed& at, Color tint) {
    const Sprite* sprite = nullptr;
    // An image with no picture set goes on and yields a request without a texture; one whose
    // picture cannot be read yields no request.
    if (!picture.empty() && !(sprite = resolve(picture))) return;
    DrawRequest& r = out_->add(DrawKind::Picture, layer_, at.rect);
    if (sprite) r.texture = sprite->path();
    r.style.tint = times(image.color, tint);
    r.style.fill = image.fillMethod;
    r.style.fillAmount = image.fillAmount();
}

void CanvasRequests::addText(const Text& text, const Placed& at, Color tint) {
    if (text.text().empty()) return;
    // The index is taken before the push, so it is the position the new entry gets. That entry
    // points at the label's own lines, so the label must stay alive and unchanged while the frame
    // is in use.
    out_->add(DrawKind::Text, layer_, at.rect).index = uint32_t(out_->texts.size());
    out_->texts.push_back({&text.richText().lines, styleOf(text, at.pixelsPerUnit, tint)});
}

const Sprite* CanvasRequests::resolve(const AssetRef<Sprite>& ref) {
    // A path that failed once is not tried again by this object, which spares a failing read on
    // every frame.
    if (unreadable_.contains(ref.path())) return nullptr;
    try {
        return ref.get();
    } catch (const std::exception& e) {
        unreadable_.insert(ref.path());
        warnOnce(std::string("interface picture not shown: ") + e.what());
        return nullptr;
    }
}

}  // namespace engine
