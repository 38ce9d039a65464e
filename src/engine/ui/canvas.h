#pragma once
// The root of an interface tree. A screen-space canvas covers the screen (pixels, origin bottom-left) and is
// drawn over the world; a world-space canvas is a rectangle placed in the world by its object's transform
// (its own RectTransform gives its size and pivot). Higher `sortingOrder` is in front within each kind.
//
// A screen-space canvas with a `referenceSize` is laid out in canvas units for that size and scaled to the
// screen so that the whole reference area shows: it matches the screen's width on shapes narrower than the
// reference and its height on wider ones, and the spare room on the other axis goes to the canvas. Elements
// anchored to the canvas's edges and corners follow the screen's; centred ones stay centred. Without one
// (the default, [0, 0]) the canvas is laid out in screen pixels.
#include "engine/base/math.h"
#include "engine/core/component.h"

namespace engine {

enum class CanvasRenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    Vec2 referenceSize{0, 0};

    // Screen pixels per canvas unit of a screen-space canvas on a screen of this size.
    float scaleFactor(Vec2 screen) const;

    // The outermost canvas above (or on) this one decides the kind and the layout root.
    Canvas& rootCanvas();

protected:
    // An interface needs pointer routing whether or not any code asks for it.
    void onWake() override;
};

}  // namespace engine
