#pragma once
// One icon of the target strip: a tap shows the found item's text or the hint in the stage's tip box.
#include <string>

#include "engine/core/component.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/play/Click_TargetItem.h"

class Target_ItemInfo : public engine::Component {
public:
    std::string tipInfo_CN, tipInfo_EN, tipInfo_JP, tipInfo_TC;
    int index = 0;
    engine::Ref<Click_TargetItem> click_TargetItem;

    void onClick();

    const std::string& shownItemInfo() const { return itemInfo; }
    const std::string& shownTipInfo() const { return tipInfo; }

protected:
    void onStart() override;

private:
    std::string itemInfo;
    std::string tipInfo;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::GameObject> showTargetInfoText;
    bool isShake = false;
    engine::Vec3 originTransform{1, 1, 1};
    float shakeTime = 0.2f;
};
