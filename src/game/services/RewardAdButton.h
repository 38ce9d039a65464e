#pragma once
// What the two ad buttons (the hint and the stage unlock) share: the loading and failure texts in four
// languages, and how a load state shows in their message box.
#include <functional>
#include <string>

#include "engine/base/asset_ref.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/text/string_table.h"
#include "engine/ui/text.h"
#include "game/services/ERewardLoadStatus.h"

class RewardAdButton : public engine::Component {
public:
    std::string beginText_CN = "广告加载中...";
    std::string beginText_EN = "Loading ad...";
    std::string beginText_JP = "広告をロード中......";
    std::string beginText_TC = "廣告加載中...";
    std::string errorText_CN = "广告未能加载";
    std::string errorText_EN = "Ad failed to load";
    std::string errorText_JP = "広告の読み込みに失敗しました";
    std::string errorText_TC = "廣告未能加載";

    // The load-status callback of this button's requests.
    virtual void OnLoadAd(ERewardLoadStatus status) = 0;

    const std::string& shownBeginText() const { return beginText; }
    const std::string& shownErrorText() const { return errorText; }

protected:
    // Asks for an ad that plays once loaded, at the default placement. The service keeps the callbacks past
    // this scene, so `onReward` must hold weak references only, as this button's load callback does.
    void requestRewardAd(std::function<void()> onReward);
    // Picks the variants of the saved language; a number outside 0..3 keeps the plain texts.
    void copyLoadTexts(int languageID);
    // Begin and Error show their text in the box, Complete hides it, Refused says another ad is on its way.
    void showLoadState(ERewardLoadStatus status, engine::GameObject* box, engine::Text* label) const;

    std::string beginText = "广告加载中";
    std::string errorText = "广告未能读取";

private:
    // In the captions' language, from the interface texts.
    std::string busyText() const;
    engine::AssetRef<engine::StringTable> texts{"Texts/ui.json"};
};

// Shows the box (restarting its fade countdown, if it has one) and sets its text.
void showAdText(engine::GameObject* box, engine::Text* label, const std::string& text);
