/*
 * Unlocks a stage in return for a watched ad. UnlockStage requests the ad, and its reward marks
 * the stage's record, swaps this panel for the stage button and saves. The mark lives in the save
 * manager's records, apart from this object, so it can be set and written even after the panel is
 * destroyed.
 */
#include "game/services/PlayAdsUnlockStage.h"

#include "engine/core/registry.h"
#include "engine/base/log.h"
#include "engine/storage/storage_error.h"
#include "game/state/DataSaveManager.h"
#include "game/state/TextVariant.h"

void PlayAdsUnlockStage::onStart() {
    if (tipsUI) tipTextUI = engine::Ref<engine::Text>(tipsUI->getComponentInChildren<engine::Text>(true));
    ChangeText(savedLanguageID());
}

void PlayAdsUnlockStage::ChangeText(int languageID) {
    copyLoadTexts(languageID);
    copyTextVariant(languageID, successText, successText_CN, successText_EN, successText_JP, successText_TC);
}

void PlayAdsUnlockStage::UnlockStage() {
    // The handle is tested when the reward arrives, and the stage number is copied beside it
    // because stageIndex cannot be read from a destroyed panel.
    engine::Ref<PlayAdsUnlockStage> self(this);
    const int stage = stageIndex;
    requestRewardAd([self, stage] {
        if (self) {
            self->OnSuccess();
        } else if (markAdWatched(stage)) {
            // The panel was closed while the ad loaded: the reward the player earned is kept all the same.
            saveRecords();
        }
    });
}

bool PlayAdsUnlockStage::markAdWatched(int stage) {
    DataSaveManager* save = DataSaveManager::instance.get();
    // With 12 records, stages 0 to 11 pass; 12 or -1 is logged and marks nothing.
    if (!save || stage < 0 || static_cast<std::size_t>(stage) >= save->stageData.dataList.size()) {
        engine::log().error("PlayAdsUnlockStage: no save record for stage {}", stage);
        return false;
    }
    save->stageData.dataList[static_cast<std::size_t>(stage)].isPlayedAds = true;
    return true;
}

void PlayAdsUnlockStage::OnLoadAd(ERewardLoadStatus status) {
    showLoadState(status, tipsUI.get(), tipTextUI.get());
}

void PlayAdsUnlockStage::OnSuccess() {
    // Without a record the panel stays up and the stage button is left alone, so the screen does
    // not show an unlock that no record holds.
    if (!markAdWatched(stageIndex)) return;
    gameObject().setActive(false);
    showAdText(tipsUI.get(), tipTextUI.get(), successText);
    if (stageBN) {
        stageBN->gameObject().setActive(true);
        stageBN->setInteractable(true);
    }
    // Saved last, after the screen has changed: a failed write neither hides the unlock nor takes
    // back the mark.
    saveRecords();
}

void PlayAdsUnlockStage::saveRecords() {
    try {
        // Storage errors end here; an exception of another type goes on to the caller.
        DataSaveManager::instance.expect("PlayAdsUnlockStage: the save-file manager").SaveData();
    } catch (const engine::StorageError&) {
        // Logged; the mark stays in the records and goes out with the next save.
    }
}

ENGINE_REGISTER(PlayAdsUnlockStage) {
    type.base<RewardAdButton>()
        .field("stageIndex", &PlayAdsUnlockStage::stageIndex)
        .field("stageBN", &PlayAdsUnlockStage::stageBN)
        .field("tipsUI", &PlayAdsUnlockStage::tipsUI)
        .field("successText_CN", &PlayAdsUnlockStage::successText_CN)
        .field("successText_EN", &PlayAdsUnlockStage::successText_EN)
        .field("successText_JP", &PlayAdsUnlockStage::successText_JP)
        .field("successText_TC", &PlayAdsUnlockStage::successText_TC)
        .method("UnlockStage", &PlayAdsUnlockStage::UnlockStage);
}
