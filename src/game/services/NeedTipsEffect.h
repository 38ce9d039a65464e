#pragma once
// A stage's hint button: it asks first, then, when something is left to collect, requests a rewarded ad
// whose reward highlights a missing part and glides the camera to it. Each watched ad gives one hint.
#include <string>

#include "engine/base/handle.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/services/RewardAdButton.h"

class NeedTipsEffect : public RewardAdButton {
public:
    std::string tipInfo_CN = "已经没有广告需要观看了";
    std::string tipInfo_EN = "There are no more ads to watch";
    std::string tipInfo_JP = "視聴する広告がもうありません";
    std::string tipInfo_TC = "已經沒有廣告需要觀看了";
    engine::Ref<engine::GameObject> getAdsTips;

    void Needhelp();
    void CloeseThis();
    void NeedItemEffectSwitch();
    void OnLoadAd(ERewardLoadStatus status) override;

    const std::string& shownTipInfo() const { return tipInfo; }

protected:
    void onStart() override;

private:
    void ChangeText(int languageID);
    bool nothingLeftToFind() const;

    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::GameObject> showTargetInfoText;
    std::string tipInfo = "已经没有广告需要观看了";
};
