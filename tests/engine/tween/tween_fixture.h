/*
 * Shared ground for the tween tests: a small target with a position, colour and alpha, and a
 * fixture with a manager, two such bodies and shortcuts that start tweens on them. Time moves when
 * a test calls run() or ticks the manager itself.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/handle.h"
#include "engine/tween/tween_manager.h"

namespace engine::tweentest {

template <class T>
using Getter = TweenManager::Getter<T>;
template <class T>
using Setter = TweenManager::Setter<T>;

// Something with properties to tween; its handle keys the tweens.
struct Body : Identified {
    Vec3 position{};
    Color color{};
    float alpha = 1;
};

// The accessors hold a raw pointer, so they may be called only while the body lives; the handle
// given along with them tells the manager when it is gone.
inline Getter<Vec3> positionOf(Body* b) { return [b] { return b->position; }; }
inline Setter<Vec3> setPositionOf(Body* b) { return [b](Vec3 v) { b->position = v; }; }

class TweenFixture : public ::testing::Test {
protected:
    Tween move(Body& b, Vec3 end, float duration) {
        return tweens.to(b.handle(), positionOf(&b), setPositionOf(&b), end, duration);
    }
    Tween fade(Body& b, float end, float duration) {
        Body* p = &b;
        return tweens.to(b.handle(), [p] { return p->alpha; }, [p](float v) { p->alpha = v; }, end, duration);
    }
    Tween shake(Body& b, const ShakeSettings& s) {
        return tweens.shake(b.handle(), positionOf(&b), setPositionOf(&b), s);
    }
    // Steps of a power of two keep the clock exact.
    void run(float seconds, float step = 1.0f / 64) {
        // Ticks until the sum reaches the time asked for: run(0.25f) makes 16 ticks, run(0) none,
        // and a time between two steps rounds up.
        for (float t = 0; t < seconds; t += step) tweens.tick(step);
    }

    TweenManager tweens{1234};
    // Held by pointer so that a test can destroy a body while its tweens are still in the manager.
    std::unique_ptr<Body> body = std::make_unique<Body>();
    std::unique_ptr<Body> other = std::make_unique<Body>();
};

}  // namespace engine::tweentest
