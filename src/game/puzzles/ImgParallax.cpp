/*
 * Moves the object each frame by smoothDamp towards the position it had at its start plus the
 * gyroscope's offset.
 */
#include "game/puzzles/ImgParallax.h"

#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/base/smoothing.h"
#include "engine/input/input.h"

void ImgParallax::onStart() {
    engine().service<engine::Input>().gyroEnabled = true;
    // Read once, before any movement, so the offsets never add up.
    startPosit = transform().position().xy();
}

void ImgParallax::onStep() {
    const engine::Quaternion a = engine().service<engine::Input>().gyroAttitude();
    // Vertical lean is halved: at factor 2, attitude 0.1 on both axes gives 0.2 across and 0.1 up.
    const engine::Vec3 target{startPosit.x + a.x * offectMultipy, startPosit.y + a.y * offectMultipy * 0.5f, 0};
    transform().setPosition(engine::smoothDamp(transform().position(), target, velocity, smoothTime,
                                               engine::kNoSpeedLimit, engine().time().deltaTime));
}

ENGINE_REGISTER(ImgParallax) {
    type.field("offectMultipy", &ImgParallax::offectMultipy).field("smoothTime", &ImgParallax::smoothTime);
}
