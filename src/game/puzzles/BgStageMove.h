#pragma once
// Layered parallax: each background layer moves by its share of the camera's movement since the last
// frame. A factor of 0 pins a layer to the world, 1 carries it with the camera.
#include "engine/camera/camera.h"
#include "engine/core/component.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/core/object.h"

class BgStageMove : public engine::Component {
public:
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::GameObject> farBg, middleBg, closeBg;
    engine::Vec2 lastPos;
    float closeSpeed = 0, middleSpeed = 0, farSpeed = 0;        // horizontal factors
    float upCloseSpeed = 0, upMiddleSpeed = 0, upFarSpeed = 0;  // vertical factors

protected:
    void onStart() override;
    void onStep() override;
};
