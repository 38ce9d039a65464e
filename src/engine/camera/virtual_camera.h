#pragma once
// The camera that scene code moves and zooms; the rendering camera takes its place and lens every frame.
// A shake moves the view, not the object: it adds a fading offset and ends exactly where it began.
#include <array>

#include "engine/core/component.h"
#include "engine/base/math.h"

namespace engine {

class VirtualCamera : public Component {
public:
    float orthographicSize = 5;  // half the view's height, world units

    // Shakes the view for `duration` scaled seconds, up to `strength` world units, turning `vibrato`
    // times in random directions as it fades out. A new shake replaces one still running.
    void shake(float duration, float strength, int vibrato = 10);
    bool isShaking() const { return shakeSegments_ > 0; }
    Vec2 shakeOffset() const;

    // This frame's view centre: the object's position plus the shake, kept inside the polygon of an
    // enabled confiner on this object. `aspect` is the view's width over its height.
    Vec3 viewPosition(float aspect);

protected:
    void onStep() override;

private:
    static constexpr int kMostTurns = 30;
    std::array<Vec2, kMostTurns + 1> turns_{};
    int shakeSegments_ = 0;
    float shakeDuration_ = 0;
    float shakeElapsed_ = 0;
};

}  // namespace engine
