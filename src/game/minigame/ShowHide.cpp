/*
 * Walks objectsToActivate with one index and one timer, switching on at most one object per step
 * and taking the pause and party state from MiniGame_findDog::instance.
 */
#include "game/minigame/ShowHide.h"

#include "engine/core/content_limits.h"
#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/base/log.h"
#include "game/minigame/MiniGame_findDog.h"

void ShowHide::onStep() {
    const MiniGame_findDog* game = MiniGame_findDog::instance.get();
    if (!game) return engine::warnOnce("ShowHide: no MiniGame_findDog in the scene; nothing is shown");
    if (game->isPause) return;
    // Overwrites the normal interval for good, so the party pace stays after the party ends.
    if (game->isSpecialTime) activationInterval = specialActivationInterval;
    if (currentIndex >= objectsToActivate.size()) return;
    timer += engine().time().deltaTime;
    if (timer < activationInterval) return;
    // An empty entry still uses up its turn, because the index moves on either way.
    if (engine::GameObject* o = objectsToActivate[currentIndex].get()) o->setActive(true);
    ++currentIndex;
    timer = 0;
}

ENGINE_REGISTER(ShowHide) {
    engine::limitField("ShowHide", "activationInterval", engine::kSecondsLimits);
    engine::limitField("ShowHide", "specialActivationInterval", engine::kSecondsLimits);
    type.field("objectsToActivate", &ShowHide::objectsToActivate)
        .field("activationInterval", &ShowHide::activationInterval)
        .field("specialActivationInterval", &ShowHide::specialActivationInterval);
}
