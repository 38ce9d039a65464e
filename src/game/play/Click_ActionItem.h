#pragma once
#include <string>

#include "engine/base/asset_ref.h"
#include "engine/core/assets.h"
#include "engine/render/sprite.h"
#include "game/play/BaseClickItem.h"

// A tool that goes into the bag (tag "actionItem"); action objects match it by `checkName`.
class Click_ActionItem : public BaseClickItem, public BagTool {
public:
    engine::AssetRef<engine::Template> icon;  // its icon in the bag
    std::string checkName;
    std::string tipsInfo;
    std::string tipsInfo_CN, tipsInfo_EN, tipsInfo_JP, tipsInfo_TC;
    engine::AssetRef<engine::Sprite> forUiIcon;

    // Puts the tool into its bag slot and hides it; the caller saves.
    void getActionItem();
    const engine::AssetRef<engine::Template>& bagIcon() const override { return icon; }

protected:
    void onStart() override;
};
