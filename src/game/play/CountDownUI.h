#pragma once
// A timed pop-up with an animator: once its time is up it keeps asking for the closing animation, whose
// end event calls CloseGetTips().
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/base/handle.h"

class CountDownUI : public engine::Component {
public:
    float countTime = 0;
    engine::Ref<engine::Animator> animator;

    void CloseGetTips();
    float timeLeft() const { return currentTime; }

protected:
    void onShow() override;
    void onStep() override;

private:
    float currentTime = 0;
};
