/*
 * Restarts a panel's timer whenever it is shown and plays another animator state once the time is
 * up. The timer does not hide the panel; CloseGetTips does.
 */
#include "game/play/CountDownUI.h"

#include "engine/core/content_limits.h"
#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/base/log.h"
#include "engine/core/object.h"

void CountDownUI::onShow() {
    currentTime = countTime;
    if (animator) animator->play("InitTipsState");
}

void CountDownUI::onStep() {
    if (currentTime > 0) {
        currentTime -= engine().time().deltaTime;
        return;
    }
    // Reached in every step after the time is up for as long as the panel stays shown, so a
    // missing animator is reported through warnOnce.
    if (animator)
        animator->play("TipsUI00");
    else
        engine::warnOnce("CountDownUI on '" + gameObject().path() + "': no animator, it stays up");
}

void CountDownUI::CloseGetTips() { gameObject().setActive(false); }

ENGINE_REGISTER(CountDownUI) {
    engine::limitField("CountDownUI", "countTime", engine::kSecondsLimits);
    type.field("countTime", &CountDownUI::countTime)
        .field("animator", &CountDownUI::animator)
        .method("CloseGetTips", &CountDownUI::CloseGetTips);
}
