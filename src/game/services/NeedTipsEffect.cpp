/*
 * Runs the hint button from question to reward. Needhelp opens the confirm panel and CloeseThis
 * closes it; NeedItemEffectSwitch either answers that nothing is left or requests an ad whose
 * reward starts the hint. The tip box found in onStart serves both that answer and the ad's load
 * states, so the two replace each other's text.
 */
#include "game/services/NeedTipsEffect.h"

#include "engine/core/registry.h"
#include "engine/base/log.h"
#include "game/play/GameManager.h"
#include "game/state/Stages.h"
#include "game/play/UIFXManager.h"
#include "game/state/DataManager.h"
#include "game/state/SceneData.h"
#include "game/state/TextVariant.h"
#include "game/ui/TipBox.h"

void NeedTipsEffect::onStart() {
    // The tip box is a direct child of the button's grandparent (the HUD).
    engine::Transform* parent = transform().parent();
    engine::Transform* grandparent = parent ? parent->parent() : nullptr;
    if (engine::GameObject* box = tipBoxUnder(grandparent)) {
        showTargetInfoText = engine::Ref<engine::GameObject>(box);
        infoText = engine::Ref<engine::Text>(box->getComponentInChildren<engine::Text>(true));
    } else {
        engine::log().error("NeedTipsEffect '{}': no tip box \"TipInfo\" beside its parent", gameObject().path());
    }
    // The texts are copied once, in the language saved when the button starts.
    ChangeText(savedLanguageID());
}

void NeedTipsEffect::ChangeText(int languageID) {
    copyTextVariant(languageID, tipInfo, tipInfo_CN, tipInfo_EN, tipInfo_JP, tipInfo_TC);
    copyLoadTexts(languageID);
}

void NeedTipsEffect::Needhelp() {
    if (getAdsTips) getAdsTips->setActive(true);
}

void NeedTipsEffect::CloeseThis() {
    if (getAdsTips) getAdsTips->setActive(false);
}

bool NeedTipsEffect::nothingLeftToFind() const {
    const DataManager* live = DataManager::instance.get();
    // Without live stage data there is nothing to point at, so no ad is requested.
    if (!live) return true;
    if (live->maxPart == live->currentPart) return true;
    // Some stages have parts that carry no flag, and currentPart alone may not show that the
    // flagged ones are all found. With maxPart 10 and extraParts 2, five flags in onlyHavePart and
    // three in havePart give 8 + 2 = 10, so nothing is left to hint at even if currentPart is
    // still 8.
    if (const int unflagged = SceneData::stageRules().extraParts; unflagged > 0) {
        int flagged = 0;
        for (bool got : live->onlyHavePart) flagged += got ? 1 : 0;
        for (bool got : live->havePart) flagged += got ? 1 : 0;
        if (live->maxPart == flagged + unflagged) return true;
    }
    return false;
}

void NeedTipsEffect::NeedItemEffectSwitch() {
    if (UIFXManager::instance) UIFXManager::instance->Play_FX_Click01();
    if (nothingLeftToFind()) {
        // The confirm goes, so that the answer shows where the player looks rather than under it.
        if (getAdsTips) getAdsTips->setActive(false);
        showAdText(showTargetInfoText.get(), infoText.get(), tipInfo);
        return;
    }
    // The hint is for this stage: given to it when it is in play again by then, logged when it was left.
    const int stage = SceneData::instance ? SceneData::instance->index : -1;
    // The callback captures the stage number and not this button, which may be gone when the ad
    // ends; the game manager is looked up afresh for the same reason.
    requestRewardAd([stage] {
        GameManager* live = GameManager::Instance.get();
        const bool inPlay = live && SceneData::instance && SceneData::instance->index == stage;
        if (inPlay)
            live->StartEffectTips();
        else
            engine::log().warn("hint ad: watched after stage {} was left; no hint given", stage);
    });
    // The confirm closes as soon as the request is made, without waiting for the ad.
    if (getAdsTips) getAdsTips->setActive(false);
}

void NeedTipsEffect::OnLoadAd(ERewardLoadStatus status) {
    // Without a tip box from onStart the load states pass unseen, but the ad request itself goes
    // on.
    showLoadState(status, showTargetInfoText.get(), infoText.get());
}

ENGINE_REGISTER(NeedTipsEffect) {
    type.base<RewardAdButton>()
        .field("tipInfo_CN", &NeedTipsEffect::tipInfo_CN)
        .field("tipInfo_EN", &NeedTipsEffect::tipInfo_EN)
        .field("tipInfo_JP", &NeedTipsEffect::tipInfo_JP)
        .field("tipInfo_TC", &NeedTipsEffect::tipInfo_TC)
        .field("getAdsTips", &NeedTipsEffect::getAdsTips)
        .method("Needhelp", &NeedTipsEffect::Needhelp)
        .method("CloeseThis", &NeedTipsEffect::CloeseThis)
        .method("NeedItemEffectSwitch", &NeedTipsEffect::NeedItemEffectSwitch);
}
