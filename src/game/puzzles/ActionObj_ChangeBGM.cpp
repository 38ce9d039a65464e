/*
 * Flips one flag per tap and sets everything the radio shows from the new value. The flag starts
 * false, so the first tap turns the rock look on.
 */
#include "game/puzzles/ActionObj_ChangeBGM.h"

#include "engine/core/registry.h"

namespace {
// An unset reference is skipped, so a scene may leave out some of the objects.
void showIf(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (o) o->setActive(shown);
}
}  // namespace

void ActionObj_ChangeBGM::ClickChangeBGM() {
    // The state being switched to. All the looks below derive from it, which keeps effects,
    // animation and cats in step.
    const bool rock = !changeState;
    // Takes no argument: which clip plays is not chosen here.
    if (audioManager) audioManager->PlayBGMForChange();
    showIf(effectPeace, !rock);
    showIf(effectRock, rock);
    if (radioAnimator) radioAnimator->play(rock ? "theRock" : "thePeace");
    changeState = rock;
    showIf(cat00, !rock);
    showIf(cat01, !rock);
    showIf(catRock00, rock);
    showIf(catRock01, rock);
}

ENGINE_REGISTER(ActionObj_ChangeBGM) {
    type.base<Click_ActionObject>()
        .field("audioManager", &ActionObj_ChangeBGM::audioManager)
        .field("radioAnimator", &ActionObj_ChangeBGM::radioAnimator)
        .field("effectPeace", &ActionObj_ChangeBGM::effectPeace)
        .field("effectRock", &ActionObj_ChangeBGM::effectRock)
        .field("catRock00", &ActionObj_ChangeBGM::catRock00)
        .field("catRock01", &ActionObj_ChangeBGM::catRock01)
        .field("cat00", &ActionObj_ChangeBGM::cat00)
        .field("cat01", &ActionObj_ChangeBGM::cat01)
        .method("ClickChangeBGM", &ActionObj_ChangeBGM::ClickChangeBGM);
}
