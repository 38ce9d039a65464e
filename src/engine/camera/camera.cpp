/*
 * Converts between screen pixels and world units for a view centred on the object, and on each
 * late step takes position and size from an active virtual camera. The screen size is read from
 * Input before that step's follow; setScreenSize also writes it to Input, so the next read does
 * not undo the change.
 */
#include "engine/camera/camera.h"

#include <cmath>

#include "engine/camera/virtual_camera.h"
#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/base/log.h"
#include "engine/input/input.h"

namespace engine {

Camera* Camera::main(Engine& engine) {
    GameObject* object = engine.findWithTag("MainCamera");
    return object ? object->getComponent<Camera>() : nullptr;
}

void Camera::setScreenSize(Vec2 pixels) {
    // Negated so that NaN is refused too. Both sides must be above zero because screenToWorldPoint
    // divides by them.
    if (!(pixels.x > 0 && pixels.y > 0) || !pixels.isFinite()) {
        log().warn("camera: screen size {} x {} refused; keeping {} x {}", pixels.x, pixels.y, screen_.x, screen_.y);
        return;
    }
    screen_ = pixels;
    if (gameObject().isLive()) {
        Input& input = engine().service<Input>();
        // Changes a copy of the current info, so its other fields are kept.
        ScreenInfo s = input.screen();
        s.width = static_cast<int>(pixels.x);
        s.height = static_cast<int>(pixels.y);
        input.setScreen(s);
    }
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    const Vec3 at = transform().position();
    const Vec2 half = viewHalfExtents();
    // Pixels become -1 to 1 across the view: x = 600 on a width of 800 gives 0.5, half of half.x
    // right of the centre.
    return {at.x + (screen.x / screen_.x * 2 - 1) * half.x, at.y + (screen.y / screen_.y * 2 - 1) * half.y,
            at.z + screen.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Vec3 at = transform().position();
    const Vec2 half = viewHalfExtents();
    if (half.x == 0 || half.y == 0) return {screen_.x / 2, screen_.y / 2, world.z - at.z};  // a point-sized view
    return {((world.x - at.x) / half.x + 1) / 2 * screen_.x, ((world.y - at.y) / half.y + 1) / 2 * screen_.y,
            world.z - at.z};
}

// The screen is the input model's: the backend sets it there once, for touches and cameras alike.
void Camera::followScreen() {
    const ScreenInfo& s = engine().service<Input>().screen();
    // A size that is not positive is ignored and the previous one stays.
    if (s.width > 0 && s.height > 0) screen_ = {static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Camera::onWake() { followScreen(); }

void Camera::onLateStep() {
    followScreen();
    // Searches again only once the followed camera is gone or inactive, so another one does not
    // take over before that.
    if (!followed_ || !followed_->isActiveAndEnabled()) followed_ = engine().findObjectOfType<VirtualCamera>();
    VirtualCamera* v = followed_.get();
    if (v && v->isActiveAndEnabled()) follow(*v);
}

void Camera::follow(VirtualCamera& camera) {
    transform().setPosition(camera.viewPosition(aspect()));
    orthographicSize = camera.orthographicSize;
}

}  // namespace engine

using engine::Camera;

ENGINE_REGISTER(Camera) { type.field("orthographicSize", &Camera::orthographicSize); }
