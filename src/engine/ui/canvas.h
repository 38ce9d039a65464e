#pragma once
// The root of an interface tree. A screen-space canvas covers the screen (pixels, origin bottom-left) and is
// drawn over the world; a world-space canvas is a rectangle placed in the world by its object's transform
// (its own RectTransform gives its size and pivot). Higher `sortingOrder` is in front within each kind.
#include "engine/core/component.h"

namespace engine {

enum class CanvasRenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;

    // The outermost canvas above (or on) this one decides the kind and the layout root.
    Canvas& rootCanvas();

protected:
    // An interface needs pointer routing whether or not any code asks for it.
    void onWake() override;
};

}  // namespace engine
