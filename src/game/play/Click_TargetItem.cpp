/*
 * Chooses the target's hint text at start and registers its fields.
 */
#include "game/play/Click_TargetItem.h"

#include "engine/core/registry.h"
#include "game/state/TextVariant.h"

void Click_TargetItem::onStart() {
    copyTextVariant(savedLanguageID(), tipsInfo, tipsInfo_CN, tipsInfo_EN, tipsInfo_JP, tipsInfo_TC);
}

// The base entry brings in index and FXClip, so only the fields added by this class are listed.
ENGINE_REGISTER(Click_TargetItem) {
    type.base<BaseClickItem>()
        .field("haveChat", &Click_TargetItem::haveChat)
        .field("icon", &Click_TargetItem::icon)
        .field("tipsInfo", &Click_TargetItem::tipsInfo)
        .field("tipsInfo_CN", &Click_TargetItem::tipsInfo_CN)
        .field("tipsInfo_EN", &Click_TargetItem::tipsInfo_EN)
        .field("tipsInfo_JP", &Click_TargetItem::tipsInfo_JP)
        .field("tipsInfo_TC", &Click_TargetItem::tipsInfo_TC)
        .field("forUiIcon", &Click_TargetItem::forUiIcon);
}
