/*
 * Takes frame time off currentTime and hides the object on the first step that finds it at zero or
 * below, so a countTime of 0 hides it on its first step.
 */
#include "game/play/OnlyCountDown.h"

#include "engine/core/content_limits.h"
#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

void OnlyCountDown::onStep() {
    if (currentTime > 0)
        currentTime -= engine().time().deltaTime;
    else
        gameObject().setActive(false);
}

ENGINE_REGISTER(OnlyCountDown) {
    engine::limitField("OnlyCountDown", "countTime", engine::kSecondsLimits);
    type.field("countTime", &OnlyCountDown::countTime).field("currentTime", &OnlyCountDown::currentTime);
}
