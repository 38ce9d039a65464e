/*
 * Advances a value one step towards its target as a damped spring, with the velocity carried by
 * the caller. The scalar version and the template behind both vector overloads take the same
 * steps: cap the distance, apply the damped move, then land on the goal if it was passed. The
 * vector cap works on the length, so the direction is kept.
 */
#include "engine/base/smoothing.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Keeps omega = 2 / smoothTime finite when the time given is zero or negative.
constexpr float kShortestSmoothTime = 0.0001f;

float dot(Vec2 a, Vec2 b) { return a.dot(b); }
float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The damping factor of one step: a cheap fit of exp(-omega * dt) that stays stable for long steps.
float decay(float omega, float deltaTime) {
    // At x = 1 the result is 1 / 2.715, about 0.368, close to exp(-1).
    const float x = omega * deltaTime;
    return 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
}

template <class V>
V smoothVector(V current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // Negated so that a NaN step also returns here, before the velocity is touched.
    if (!(deltaTime > 0)) return current;
    smoothTime = std::max(kShortestSmoothTime, smoothTime);
    const float omega = 2 / smoothTime;
    const float e = decay(omega, deltaTime);
    const V goal = target;
    V change = current - target;
    // With kNoSpeedLimit this is infinite and the cap below does not apply to finite distances.
    const float maxChange = std::max(0.0f, maxSpeed) * smoothTime;
    const float lengthSquared = dot(change, change);
    if (lengthSquared > maxChange * maxChange) change = change * (maxChange / std::sqrt(lengthSquared));
    // The spring pulls towards a target moved to the capped distance; goal keeps the real one for
    // the overshoot test.
    target = current - change;
    const V temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * e;
    V output = target + (change + temp) * e;
    if (dot(goal - current, output - goal) > 0) {  // stepped past the goal: land on it
        output = goal;
        velocity = velocity * 0.0f;
    }
    return output;
}

}  // namespace

float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0)) return current;
    smoothTime = std::max(kShortestSmoothTime, smoothTime);
    const float omega = 2 / smoothTime;
    const float e = decay(omega, deltaTime);
    const float goal = target;
    const float maxChange = std::max(0.0f, maxSpeed) * smoothTime;
    const float change = std::clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // True when the output has reached or passed the goal: going from 0 to 10, 10.2 becomes 10,
    // and going from 10 to 0, -0.2 becomes 0.
    if ((goal - current > 0) == (output > goal)) {
        output = goal;
        velocity = 0;
    }
    return output;
}

Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    return smoothVector(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    return smoothVector(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace engine
