/*
 * Plays one of two animation states by name; the inherited isDone lets the tap one through only
 * once.
 */
#include "game/puzzles/ActionObj_PlayAnim.h"

#include "engine/core/registry.h"

void ActionObj_PlayAnim::ClickPlayAnim() {
    if (isDone) return;
    // Set before the animator is checked, so the tap is used up even without one.
    isDone = true;
    if (animator) animator->play(ForClickPlay);
}

// Neither reads nor sets isDone: the caller decides when the finished pose fits.
void ActionObj_PlayAnim::PlayDonePlay() {
    if (animator) animator->play(ForDonePlay);
}

ENGINE_REGISTER(ActionObj_PlayAnim) {
    type.base<Click_ActionObject>()
        .field("animator", &ActionObj_PlayAnim::animator)
        .field("ForClickPlay", &ActionObj_PlayAnim::ForClickPlay)
        .field("ForDonePlay", &ActionObj_PlayAnim::ForDonePlay)
        .method("ClickPlayAnim", &ActionObj_PlayAnim::ClickPlayAnim)
        .method("PlayDonePlay", &ActionObj_PlayAnim::PlayDonePlay);
}
