#include "engine/ui/canvas.h"

#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/event_system.h"

namespace engine {

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    for (GameObject* o = gameObject().parent(); o; o = o->parent())
        if (auto* c = o->getComponent<Canvas>()) root = c;
    return *root;
}

void Canvas::onWake() { engine().service<EventSystem>(); }

}  // namespace engine

using engine::Canvas;

ENGINE_REGISTER(Canvas) { type.field("renderMode", &Canvas::renderMode).field("sortingOrder", &Canvas::sortingOrder); }
