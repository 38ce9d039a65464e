#pragma once
// One tool's icon in the bag: a tap shows the tool's description and shakes the icon and the bag picture.
#include <string>

#include "engine/core/component.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/play/Click_ActionItem.h"

class BagItemInfo : public engine::Component {
public:
    engine::Ref<Click_ActionItem> click_ActionItem;

    void onClick();

    const std::string& shownItemInfo() const { return itemInfo; }

protected:
    void onWake() override;
    void onStart() override;

private:
    std::string itemInfo;
    engine::Ref<engine::Text> showItemInfoText;
    bool isShake = false;
    engine::Vec3 originTransform{1, 1, 1};
    float shakeTime = 0.2f;
    engine::Ref<engine::GameObject> bagShake;
};
