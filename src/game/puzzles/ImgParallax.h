#pragma once
// A picture that leans with the device: it glides towards its rest position offset by the gyroscope's
// attitude. Where the device has no gyroscope the attitude stays level and the picture rests.
#include "engine/core/component.h"
#include "engine/base/math.h"

class ImgParallax : public engine::Component {
public:
    float offectMultipy = 1.0f;  // tilt factor
    float smoothTime = 0.3f;     // seconds

protected:
    void onStart() override;
    void onStep() override;

private:
    engine::Vec2 startPosit;
    engine::Vec3 velocity;
};
