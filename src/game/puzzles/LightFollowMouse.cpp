/*
 * Turns the first touch into a world position through the main camera and moves the object there
 * each frame.
 */
#include "game/puzzles/LightFollowMouse.h"

#include "engine/camera/camera.h"
#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"

void LightFollowMouse::onStep() {
    const engine::Input& in = engine().service<engine::Input>();
    if (in.touchCount() < 1) return;
    engine::Camera* main = engine::Camera::main(engine());
    if (!main) return;
    const engine::Vec2 p = in.touches()[0].position;
    mousePosit = main->screenToWorldPoint({p.x, p.y, 0});
    // The converted depth is dropped, so the object stays on the z = 0 plane.
    transform().setPosition({mousePosit.x, mousePosit.y, 0});
}

ENGINE_REGISTER(LightFollowMouse) {}
