/*
 * Keeps a light object, the tip and isDone in step, either as a toggle or as a one-way switch that
 * ignores later calls.
 */
#include "game/puzzles/ActionObj_TurnLight_00.h"

#include "engine/core/registry.h"

void ActionObj_TurnLight_00::ClickChangeLightState() {
    // The light and the tip are chosen from the old isDone, so the flip has to come last.
    if (light2D) light2D->setActive(!isDone);
    currentTips = isDone ? notDoneTips : doneTips;
    isDone = !isDone;
}

void ActionObj_TurnLight_00::ClickOnceFireworks() {
    if (isDone) return;
    if (light2D) light2D->setActive(true);
    if (showSprite) showSprite->sprite = doneShowImage;
    isDone = true;
}

ENGINE_REGISTER(ActionObj_TurnLight_00) {
    type.base<Click_ActionObject>()
        .field("light2D", &ActionObj_TurnLight_00::light2D)
        .method("ClickChangeLightState", &ActionObj_TurnLight_00::ClickChangeLightState)
        .method("ClickOnceFireworks", &ActionObj_TurnLight_00::ClickOnceFireworks);
}
