#pragma once
// An object whose first tap plays a named animation state.
#include <string>

#include "engine/anim/animator.h"
#include "game/puzzles/Click_ActionObject.h"

class ActionObj_PlayAnim : public Click_ActionObject {
public:
    engine::Ref<engine::Animator> animator;
    std::string ForClickPlay;  // played on the first tap
    std::string ForDonePlay;   // the finished pose

    void ClickPlayAnim();
    void PlayDonePlay();
};
