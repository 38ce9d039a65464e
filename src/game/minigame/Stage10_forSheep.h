#pragma once
// A sheep of the dog stage: it hops when it is shown, and during party time it dances faster and jumps back
// and forth, turning round on every jump.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/base/handle.h"

class Stage10_forSheep : public engine::Component {
protected:
    void onShow() override;
    void onStep() override;

private:
    // Up and down by 0.75 with a squash of the scale alongside.
    void hop(float upTime, float downTime);
    engine::Routine Jump(int facing);

    engine::Ref<engine::Animator> animator;
    bool isJump = false;
    int xSheep = 1;
};
