#include "game/services/PlayAdsUnlockStage.h"

#include "engine/core/codecs.h"
#include "engine/core/log.h"
#include "game/services/AdTextBox.h"
#include "game/services/SdkManager.h"
#include "game/state/DataSaveManager.h"
#include "game/state/TextVariant.h"

void PlayAdsUnlockStage::onStart() {
    if (tipsUI) tipTextUI = engine::Ref<engine::Text>(tipsUI->getComponentInChildren<engine::Text>());
    ChangeText(savedLanguageID());
}

void PlayAdsUnlockStage::ChangeText(int languageID) {
    copyTextVariant(languageID, beginText, beginText_CN, beginText_EN, beginText_JP, beginText_TC);
    copyTextVariant(languageID, errorText, errorText_CN, errorText_EN, errorText_JP, errorText_TC);
    copyTextVariant(languageID, successText, successText_CN, successText_EN, successText_JP, successText_TC);
}

void PlayAdsUnlockStage::UnlockStage() {
    // The panel may be closed before the ad answers: the callbacks hold a weak reference only.
    engine::Ref<PlayAdsUnlockStage> self(this);
    SdkManager::Instance(engine()).RequestAndPlayRewardAd(
        [self] {
            if (self) self->OnSuccess();
        },
        [self](ERewardLoadStatus status) {
            if (self) self->OnLoadAd(status);
        },
        nullptr, "");
}

void PlayAdsUnlockStage::OnLoadAd(ERewardLoadStatus status) {
    showLoadState(status, tipsUI.get(), tipTextUI.get(), beginText, errorText);
}

void PlayAdsUnlockStage::OnSuccess() {
    DataSaveManager* save = DataSaveManager::instance.get();
    if (!save || stageIndex < 0 || static_cast<std::size_t>(stageIndex) >= save->stageData.dataList.size()) {
        engine::log().error("PlayAdsUnlockStage '{}': no save record for stage {}", gameObject().path(), stageIndex);
        return;
    }
    save->stageData.dataList[static_cast<std::size_t>(stageIndex)].isPlayedAds = true;
    gameObject().setActive(false);
    showAdText(tipsUI.get(), tipTextUI.get(), successText);
    if (stageBN) {
        stageBN->gameObject().setActive(true);
        stageBN->setInteractable(true);
    }
    save->SaveData();
}

ENGINE_REGISTER(PlayAdsUnlockStage) {
    type.field("stageIndex", &PlayAdsUnlockStage::stageIndex)
        .field("stageBN", &PlayAdsUnlockStage::stageBN)
        .field("tipsUI", &PlayAdsUnlockStage::tipsUI)
        .field("beginText_CN", &PlayAdsUnlockStage::beginText_CN)
        .field("beginText_EN", &PlayAdsUnlockStage::beginText_EN)
        .field("beginText_JP", &PlayAdsUnlockStage::beginText_JP)
        .field("beginText_TC", &PlayAdsUnlockStage::beginText_TC)
        .field("errorText_CN", &PlayAdsUnlockStage::errorText_CN)
        .field("errorText_EN", &PlayAdsUnlockStage::errorText_EN)
        .field("errorText_JP", &PlayAdsUnlockStage::errorText_JP)
        .field("errorText_TC", &PlayAdsUnlockStage::errorText_TC)
        .field("successText_CN", &PlayAdsUnlockStage::successText_CN)
        .field("successText_EN", &PlayAdsUnlockStage::successText_EN)
        .field("successText_JP", &PlayAdsUnlockStage::successText_JP)
        .field("successText_TC", &PlayAdsUnlockStage::successText_TC)
        .method("UnlockStage", &PlayAdsUnlockStage::UnlockStage);
}
