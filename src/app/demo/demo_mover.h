#pragma once
// Demo behaviour: once started, moves its object by `offset` every `interval` scaled seconds, `steps` times.
#include "engine/core/component.h"
#include "engine/base/math.h"

namespace app {

class DemoMover : public engine::Component {
public:
    engine::Vec3 offset{1, 0, 0};
    float interval = 0.5f;
    int steps = 4;
    int moved = 0;  // steps taken so far

protected:
    void onStart() override;

private:
    engine::Routine walk();
};

}  // namespace app
