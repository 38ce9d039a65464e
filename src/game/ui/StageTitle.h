#pragma once
// The banner with the stage's name that fades out when a stage opens. In the dog stage its closing is what
// starts the timed run, which waits paused until then.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/base/handle.h"

class StageTitle : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;

    void PlayTitleFade();
    void CloseThisUI();
};
