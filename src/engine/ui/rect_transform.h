#pragma once
// The rectangle of an interface element inside its parent's rectangle. Anchors are fractions of the parent
// rectangle; equal anchors pin the element to one point of the parent, spread anchors stretch it (then
// `sizeDelta` is added to the stretched size). `pivot` is the fraction of the element that stays at the
// anchored position.
//
// The anchored position is the object's local position (x, y): moving or tweening the transform moves the
// element, and scene files set it with the object's "position". The local scale scales the element and its
// children about its pivot; rotation is not used by the interface. With the default centred anchors and
// pivots, positions under a world-space canvas agree with the transform's world positions.
#include <optional>

#include "engine/core/component.h"
#include "engine/base/math.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class Canvas;
class GameObject;

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);
    // The element's rectangle in screen pixels (origin bottom-left) when it is under a screen-space canvas.
    std::optional<UiRect> screenRect(Vec2 screenSize) const;
};

// Where an object's rectangle lies in the frame of its outermost canvas. For a screen-space canvas that
// frame is the screen in pixels with its origin at the centre; for a world-space canvas it is the canvas
// object's local space.
struct CanvasPlacement {
    Canvas* root = nullptr;  // empty: the object is not under a canvas
    UiRect rect;
    float scale = 1;  // units of that frame per unit of the object's own (its scales and the canvas's)
};
CanvasPlacement placeInCanvas(const GameObject& object, Vec2 screenSize);

}  // namespace engine
