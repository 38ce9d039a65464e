#pragma once
// A stage's watch-ad button on the stage-choice panel, shown while the stage is unlocked but not yet
// ad-watched. A watched ad marks the stage's record, swaps this button for the play button and saves.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/services/ERewardLoadStatus.h"

class PlayAdsUnlockStage : public engine::Component {
public:
    int stageIndex = 0;  // the stage number (its save record), not the scene's build number
    engine::Ref<engine::Button> stageBN;
    engine::Ref<engine::GameObject> tipsUI;
    std::string beginText_CN = "广告加载中...";
    std::string beginText_EN = "Loading ad...";
    std::string beginText_JP = "広告をロード中......";
    std::string beginText_TC = "廣告加載中...";
    std::string errorText_CN = "广告未能加载";
    std::string errorText_EN = "Ad failed to load";
    std::string errorText_JP = "広告の読み込みに失敗しました";
    std::string errorText_TC = "廣告未能加載";
    std::string successText_CN = "关卡已解锁";
    std::string successText_EN = "Stage unlocked";
    std::string successText_JP = "ステージ解除";
    std::string successText_TC = "關卡已解鎖";

    void UnlockStage();
    void OnLoadAd(ERewardLoadStatus status);

protected:
    void onStart() override;

private:
    void OnSuccess();
    void ChangeText(int languageID);

    engine::Ref<engine::Text> tipTextUI;
    std::string beginText = "广告加载中";
    std::string errorText = "广告未能读取";
    std::string successText = "关卡已解锁";
};
