/*
 * Shifts three background layers by a scaled copy of the camera's movement. lastPos carries the
 * camera position from one step to the next, and the layers keep their own z.
 */
#include "game/puzzles/BgStageMove.h"

#include "engine/core/registry.h"

namespace {

void moveBy(engine::GameObject* layer, float dx, float dy) {
    if (layer) layer->transform().setPosition(layer->transform().position() + engine::Vec3{dx, dy, 0});
}

}  // namespace

void BgStageMove::onStart() {
    // Without this first reading, the first step would take the whole distance from lastPos to the
    // camera as movement.
    if (mainCamera) lastPos = mainCamera->transform().position().xy();
}

void BgStageMove::onStep() {
    if (!mainCamera) return;
    const engine::Vec2 now = mainCamera->transform().position().xy();
    const float dx = now.x - lastPos.x;
    const float dy = now.y - lastPos.y;
    // If the camera moves 2 units right and farSpeed is 0.9, the far layer moves 1.8 and seems to
    // lag by 0.2.
    moveBy(farBg.get(), dx * farSpeed, dy * upFarSpeed);
    moveBy(middleBg.get(), dx * middleSpeed, dy * upMiddleSpeed);
    moveBy(closeBg.get(), dx * closeSpeed, dy * upCloseSpeed);
    lastPos = now;
}

ENGINE_REGISTER(BgStageMove) {
    type.field("mainCamera", &BgStageMove::mainCamera)
        .field("farBg", &BgStageMove::farBg)
        .field("middleBg", &BgStageMove::middleBg)
        .field("closeBg", &BgStageMove::closeBg)
        .field("lastPos", &BgStageMove::lastPos)
        .field("closeSpeed", &BgStageMove::closeSpeed)
        .field("middleSpeed", &BgStageMove::middleSpeed)
        .field("farSpeed", &BgStageMove::farSpeed)
        .field("upCloseSpeed", &BgStageMove::upCloseSpeed)
        .field("upMiddleSpeed", &BgStageMove::upMiddleSpeed)
        .field("upFarSpeed", &BgStageMove::upFarSpeed);
}
