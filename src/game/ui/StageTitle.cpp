/*
 * Plays the banner's animation and, when closed, lets the timed run go before hiding the banner.
 */
#include "game/ui/StageTitle.h"

#include "engine/core/registry.h"
#include "engine/base/log.h"
#include "engine/core/object.h"
#include "game/minigame/MiniGame_findDog.h"
#include "game/state/Stages.h"
#include "game/state/SceneData.h"

void StageTitle::PlayTitleFade() {
    if (animator) animator->play("StageTitle");
}

void StageTitle::CloseThisUI() {
    // Other stages have no run to release, so a missing mini-game is an error just for timed ones.
    if (SceneData::stageRules().timedRun) {
        if (MiniGame_findDog* game = MiniGame_findDog::instance.get())
            game->isPause = false;
        else
            engine::log().error("StageTitle: the timed stage has no MiniGame_findDog; the run cannot start");
    }
    // Reached in every case, so the banner goes away even when the mini-game is missing.
    gameObject().setActive(false);
}

ENGINE_REGISTER(StageTitle) {
    type.field("animator", &StageTitle::animator)
        .method("PlayTitleFade", &StageTitle::PlayTitleFade)
        .method("CloseThisUI", &StageTitle::CloseThisUI);
}
