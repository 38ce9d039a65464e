#pragma once
// The tip box's timer: counts scaled time down while shown, then fades the box; the fade's end hides it.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/base/handle.h"

class CountDownForTargetTip : public engine::Component {
public:
    float countTime = 0;
    float currentTime = 0;
    engine::Ref<engine::Animator> animator;

    void CloseTargetTips();

protected:
    void onShow() override;
    void onStep() override;
};
