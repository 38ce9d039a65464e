/*
 * Turns the stage from dark to lit, either by a tap with the right tool or when a finished state
 * is set up again. Both ways go through showLit, so they end in the same look.
 */
#include "game/puzzles/ActionObj_ForLight_00.h"

#include "engine/core/registry.h"

// Each reference is optional and skipped when unset.
void ActionObj_ForLight_00::showLit() {
    if (globalVolume) globalVolume->profile = lightProfile;
    if (globalLight) globalLight->play("stage05_globalLight_on");
    if (mouseLight) mouseLight->setActive(false);
}

void ActionObj_ForLight_00::DoneForLight() {
    forEachBagMatch([this](std::size_t i) {
        completeWithTool(i);
        showLit();
    });
    // Called after the bag has been gone through, whether or not a slot matched.
    notDoneStep();
}

void ActionObj_ForLight_00::InitStateForLight() {
    if (isDone) {
        showDoneLook();
        showLit();
    } else {
        showNotDoneLook();
        // Only the profile is set for the dark look; the stage light and the finger's light stay
        // as they are.
        if (globalVolume) globalVolume->profile = darkProfile;
    }
}

ENGINE_REGISTER(ActionObj_ForLight_00) {
    type.base<Click_ActionObject>()
        .field("globalVolume", &ActionObj_ForLight_00::globalVolume)
        .field("darkProfile", &ActionObj_ForLight_00::darkProfile)
        .field("lightProfile", &ActionObj_ForLight_00::lightProfile)
        .field("globalLight", &ActionObj_ForLight_00::globalLight)
        .field("mouseLight", &ActionObj_ForLight_00::mouseLight)
        .method("DoneForLight", &ActionObj_ForLight_00::DoneForLight)
        .method("InitStateForLight", &ActionObj_ForLight_00::InitStateForLight);
}
