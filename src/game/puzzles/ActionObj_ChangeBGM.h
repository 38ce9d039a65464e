#pragma once
// A radio: each tap switches the stage music between its two clips, and the sleeping cats with the rocking
// ones.
#include "engine/anim/animator.h"
#include "game/play/AudioManager.h"
#include "game/puzzles/Click_ActionObject.h"

class ActionObj_ChangeBGM : public Click_ActionObject {
public:
    engine::Ref<AudioManager> audioManager;
    engine::Ref<engine::Animator> radioAnimator;
    engine::Ref<engine::GameObject> effectPeace, effectRock;
    engine::Ref<engine::GameObject> catRock00, catRock01;
    engine::Ref<engine::GameObject> cat00, cat01;

    void ClickChangeBGM();

private:
    bool changeState = false;  // true: the rock style is on
};
