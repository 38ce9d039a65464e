#pragma once
// Follows the first finger on the screen; without a touch it stays where it was left.
#include "engine/core/component.h"
#include "engine/base/math.h"

class LightFollowMouse : public engine::Component {
protected:
    void onStep() override;

private:
    engine::Vec3 mousePosit;
};
