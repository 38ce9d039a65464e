#pragma once
// Demo behaviour: once started, tweens its object's scale to `to` over `duration` scaled seconds.
#include "engine/core/component.h"
#include "engine/base/math.h"

namespace app {

class DemoPulse : public engine::Component {
public:
    engine::Vec3 to{1, 1, 1};
    float duration = 1.0f;

protected:
    void onStart() override;
};

}  // namespace app
