#pragma once
// A stage's watch-ad button on the stage-choice panel, shown while the stage is unlocked but not yet
// ad-watched. A watched ad marks the stage's record, swaps this button for the play button and saves.
#include <string>

#include "engine/base/handle.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/services/RewardAdButton.h"

class PlayAdsUnlockStage : public RewardAdButton {
public:
    int stageIndex = 0;  // the stage number (its save record), not the scene's build number
    engine::Ref<engine::Button> stageBN;
    engine::Ref<engine::GameObject> tipsUI;
    std::string successText_CN = "关卡已解锁";
    std::string successText_EN = "Stage unlocked";
    std::string successText_JP = "ステージ解除";
    std::string successText_TC = "關卡已解鎖";

    void UnlockStage();
    void OnLoadAd(ERewardLoadStatus status) override;

protected:
    void onStart() override;

private:
    void OnSuccess();
    // Marks the stage's record ad-watched; false (and logged) when there is no such record.
    static bool markAdWatched(int stage);
    static void saveRecords();
    void ChangeText(int languageID);

    engine::Ref<engine::Text> tipTextUI;
    std::string successText = "关卡已解锁";
};
