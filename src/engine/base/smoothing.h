#pragma once
// Critically damped smoothing towards a moving target (a spring that never overshoots), one step per call.
// `velocity` is the caller's state, kept between calls. A zero step leaves the value and the velocity alone,
// so smoothing driven by scaled time freezes with the time scale.
#include <limits>

#include "engine/base/math.h"

namespace engine {

constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime);
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float deltaTime);

}  // namespace engine
