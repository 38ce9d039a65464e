#pragma once
#include <string>

#include "engine/base/asset_ref.h"
#include "engine/core/assets.h"
#include "engine/render/sprite.h"
#include "game/play/BaseClickItem.h"

// A hidden target of the stage (tag "targetItem").
class Click_TargetItem : public BaseClickItem {
public:
    bool haveChat = false;
    engine::AssetRef<engine::Template> icon;  // its icon in the target strip
    std::string tipsInfo;
    std::string tipsInfo_CN, tipsInfo_EN, tipsInfo_JP, tipsInfo_TC;
    engine::AssetRef<engine::Sprite> forUiIcon;

protected:
    void onStart() override;
};
