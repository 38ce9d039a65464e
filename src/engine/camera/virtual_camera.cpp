/*
 * Works out where the view is centred: the object's position, plus a shake offset, passed through
 * an enabled confiner. shake lays out a path of random points once, onStep advances its clock, and
 * shakeOffset interpolates along it.
 */
#include "engine/camera/virtual_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera_confiner.h"
#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/base/log.h"

namespace engine {

void VirtualCamera::shake(float duration, float strength, int vibrato) {
    if (!(duration > 0) || !std::isfinite(duration) || !std::isfinite(strength)) {
        warnOnce("camera shake on '" + gameObject().path() + "' ignored: duration must be above 0 and strength finite");
        return;
    }
    // The path has one more segment than turns, and zero points at both ends. The default vibrato
    // of 10 gives 11 segments; the cap gives 30, whose end point is the array's last slot.
    const int segments = std::clamp(vibrato, 1, kMostTurns - 1) + 1;
    Random& random = engine().random();
    turns_[0] = {};
    for (int i = 1; i < segments; ++i) {
        const float angle = random.range(0.0f, 360.0f) * kDegToRad;
        const float fade = 1 - static_cast<float>(i) / segments;
        turns_[i] = Vec2(std::cos(angle), std::sin(angle)) * (strength * fade);
    }
    turns_[segments] = {};
    shakeSegments_ = segments;
    shakeDuration_ = duration;
    shakeElapsed_ = 0;
}

Vec2 VirtualCamera::shakeOffset() const {
    if (shakeSegments_ == 0) return {};
    // Halfway through 11 segments, at is 5.5: midway between turns 5 and 6.
    const float at = std::clamp(shakeElapsed_ / shakeDuration_, 0.0f, 1.0f) * shakeSegments_;
    // At the very end at equals the segment count, so the index is held back to keep segment + 1
    // on the path.
    const int segment = std::min(static_cast<int>(at), shakeSegments_ - 1);
    return lerp(turns_[segment], turns_[segment + 1], at - segment);
}

void VirtualCamera::onStep() {
    if (shakeSegments_ == 0) return;
    shakeElapsed_ += engine().time().deltaTime;
    if (shakeElapsed_ >= shakeDuration_) shakeSegments_ = 0;
}

Vec3 VirtualCamera::viewPosition(float aspect) {
    const Vec3 at = transform().position();
    Vec2 centre = at.xy() + shakeOffset();
    auto* confiner = getComponent<CameraConfiner>();
    if (confiner && confiner->enabled())
        centre = confiner->confine(centre, Vec2(orthographicSize * aspect, orthographicSize));
    return {centre, at.z};
}

}  // namespace engine

using engine::VirtualCamera;

ENGINE_REGISTER(VirtualCamera) { type.field("orthographicSize", &VirtualCamera::orthographicSize); }
