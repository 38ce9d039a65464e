/*
 * Refills the timer at each showing, runs it down step by step, and then asks for the fade on
 * every step until the box is hidden through CloseTargetTips, which is registered by name.
 */
#include "game/ui/CountDownForTargetTip.h"

#include "engine/core/content_limits.h"
#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

void CountDownForTargetTip::onShow() { currentTime = countTime; }

void CountDownForTargetTip::onStep() {
    if (currentTime > 0) {
        // With countTime 1 and steps of 0.25 s, the fourth step reaches 0 and the fifth starts the
        // fade.
        currentTime -= engine().time().deltaTime;
    } else if (animator) {
        animator->play("targetTips_fade");  // asking again for the playing state does not restart it
    }
}

void CountDownForTargetTip::CloseTargetTips() { gameObject().setActive(false); }

ENGINE_REGISTER(CountDownForTargetTip) {
    engine::limitField("CountDownForTargetTip", "countTime", engine::kSecondsLimits);
    type.field("countTime", &CountDownForTargetTip::countTime)
        .field("currentTime", &CountDownForTargetTip::currentTime)
        .field("animator", &CountDownForTargetTip::animator)
        .method("CloseTargetTips", &CountDownForTargetTip::CloseTargetTips);
}
