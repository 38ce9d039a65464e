#pragma once
// The ordered-switch puzzle: the switches must be pressed in the order of their `checkIndex`; a wrong press
// resets them all with a red flash; the hidden target comes out once all are pressed in order.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/puzzles/Click_ActionObject.h"

class ActionObj_Switch00 : public Click_ActionObject {
public:
    // On the target:
    std::vector<engine::Ref<ActionObj_Switch00>> checkSwitch;
    engine::AssetRef<engine::AudioClip> showFX;
    // On a switch:
    engine::Ref<ActionObj_Switch00> checkTarget;
    int checkIndex = 0;
    engine::Ref<engine::GameObject> forLight;  // shown while pressed, in the puzzle with lights

    void ChangeStateAndCheck();
    void ChangeStateAndCheckForLight();
    void InitStateForSwitch();

private:
    void press(bool withLight);
    void resetAll(ActionObj_Switch00& target, bool withLight);
    void flashRed();

    int allDone = 0;  // on the target: switches pressed in order so far
};
