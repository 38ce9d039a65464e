/*
 * Sends a button's ad request to SdkManager and turns the load states that come back into
 * message-box texts. The loading and failure texts are copied for one language beforehand by
 * copyLoadTexts, and until that runs the plain defaults show. The busy text is looked up only when
 * a refusal has to be shown.
 */
#include "game/services/RewardAdButton.h"

#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/text/localization.h"
#include "game/services/SdkManager.h"
#include "game/state/TextVariant.h"
#include "game/ui/CountDownForTargetTip.h"

void showAdText(engine::GameObject* box, engine::Text* label, const std::string& text) {
    if (!box) return;
    // Refilled before the box shows; otherwise a message that follows another would get only what
    // was left of the earlier one's time.
    if (auto* timer = box->getComponent<CountDownForTargetTip>()) timer->currentTime = timer->countTime;
    box->setActive(true);
    if (label) label->setText(text);
}

void RewardAdButton::requestRewardAd(std::function<void()> onReward) {
    // Tested again at each answer, so a load state arriving after the button is gone is dropped
    // instead of reaching a dead component.
    engine::Ref<RewardAdButton> self(this);
    SdkManager::Instance(engine()).RequestAndPlayRewardAd(
        std::move(onReward),
        [self](ERewardLoadStatus status) {
            if (self) self->OnLoadAd(status);
        },
        nullptr, "");
}

void RewardAdButton::copyLoadTexts(int languageID) {
    copyTextVariant(languageID, beginText, beginText_CN, beginText_EN, beginText_JP, beginText_TC);
    copyTextVariant(languageID, errorText, errorText_CN, errorText_EN, errorText_JP, errorText_TC);
}

void RewardAdButton::showLoadState(ERewardLoadStatus status, engine::GameObject* box, engine::Text* label) const {
    switch (status) {
        case ERewardLoadStatus::Begin: showAdText(box, label, beginText); break;
        case ERewardLoadStatus::Complete:
            if (box) box->setActive(false);
            break;
        case ERewardLoadStatus::Error: showAdText(box, label, errorText); break;
        case ERewardLoadStatus::Refused: showAdText(box, label, busyText()); break;
    }
}

// A missing "ads.busy" entry gives the English sentence, so a refusal never shows an empty box.
std::string RewardAdButton::busyText() const {
    const std::string* text = engine().service<engine::Localization>().text(texts, "ads.busy");
    return text ? *text : std::string("Another ad is on its way, please wait");
}

ENGINE_REGISTER(RewardAdButton) {
    type.field("beginText_CN", &RewardAdButton::beginText_CN)
        .field("beginText_EN", &RewardAdButton::beginText_EN)
        .field("beginText_JP", &RewardAdButton::beginText_JP)
        .field("beginText_TC", &RewardAdButton::beginText_TC)
        .field("errorText_CN", &RewardAdButton::errorText_CN)
        .field("errorText_EN", &RewardAdButton::errorText_EN)
        .field("errorText_JP", &RewardAdButton::errorText_JP)
        .field("errorText_TC", &RewardAdButton::errorText_TC);
}
