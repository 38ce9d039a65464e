/*
 * Finds a canvas's layout root, computes its pixel scale and registers its fields; waking asks the
 * engine for the EventSystem.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/event_system.h"

namespace engine {

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    // Keeps going to the top, so the last canvas found, the outermost, wins.
    for (GameObject* o = gameObject().parent(); o; o = o->parent())
        if (auto* c = o->getComponent<Canvas>()) root = c;
    return *root;
}

float Canvas::scaleFactor(Vec2 screen) const {
    if (renderMode != CanvasRenderMode::ScreenSpaceOverlay) return 1;
    if (!(referenceSize.x > 0 && referenceSize.y > 0) || !referenceSize.isFinite()) return 1;
    if (!(screen.x > 0 && screen.y > 0) || !screen.isFinite()) return 1;
    // A 1920 by 1080 reference on 1280 by 1024 pixels gives min(0.67, 0.95), so the width decides.
    return std::min(screen.x / referenceSize.x, screen.y / referenceSize.y);
}

void Canvas::onWake() { engine().service<EventSystem>(); }

}  // namespace engine

using engine::Canvas;

ENGINE_REGISTER(Canvas) { 
    type.field("renderMode", &Canvas::renderMode)
        .field("sortingOrder", &Canvas::sortingOrder)
        .field("referenceSize", &Canvas::referenceSize);
}
