#pragma once
// A stage's hint button: it asks first, then, when something is left to collect, requests a rewarded ad
// whose reward highlights a missing part and glides the camera to it. Each watched ad gives one hint.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/services/ERewardLoadStatus.h"

class NeedTipsEffect : public engine::Component {
public:
    std::string tipInfo_CN = "已经没有广告需要观看了";
    std::string tipInfo_EN = "There are no more ads to watch";
    std::string tipInfo_JP = "視聴する広告がもうありません";
    std::string tipInfo_TC = "已經沒有廣告需要觀看了";
    std::string beginText_CN = "广告加载中...";
    std::string beginText_EN = "Loading ad...";
    std::string beginText_JP = "広告をロード中......";
    std::string beginText_TC = "廣告加載中...";
    std::string errorText_CN = "广告未能加载";
    std::string errorText_EN = "Ad failed to load";
    std::string errorText_JP = "広告の読み込みに失敗しました";
    std::string errorText_TC = "廣告未能加載";
    engine::Ref<engine::GameObject> getAdsTips;

    void Needhelp();
    void CloeseThis();
    void NeedItemEffectSwitch();
    void OnLoadAd(ERewardLoadStatus status);

    const std::string& shownTipInfo() const { return tipInfo; }
    const std::string& shownBeginText() const { return beginText; }
    const std::string& shownErrorText() const { return errorText; }

protected:
    void onStart() override;

private:
    void ChangeText(int languageID);
    bool nothingLeftToFind() const;

    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::GameObject> showTargetInfoText;
    std::string tipInfo = "已经没有广告需要观看了";
    std::string beginText = "广告加载中";
    std::string errorText = "广告未能读取";
};
