/*
 * Puts a tool's data into its bag slot when it is taken, and chooses its hint text at start.
 */
#include "game/play/Click_ActionItem.h"

#include "engine/core/registry.h"
#include "game/state/DataManager.h"
#include "game/state/TextVariant.h"

// The language is read here only, so tipsInfo does not follow a later change by itself.
void Click_ActionItem::onStart() {
    copyTextVariant(savedLanguageID(), tipsInfo, tipsInfo_CN, tipsInfo_EN, tipsInfo_JP, tipsInfo_TC);
}

// One index addresses all four arrays, so they describe the same tool. It has to be a real slot,
// not the -1 or -2 of other items.
void Click_ActionItem::getActionItem() {
    DataManager& live = DataManager::instance.expect("Click_ActionItem: the stage state");
    const int i = index;  // checked by each array, which names a bad index as it is
    live.bagSlotFull[i] = true;
    live.bagSlotItem[i] = icon;
    live.actionItemName[i] = checkName;
    live.haveAction[i] = true;
    gameObject().setActive(false);
}

ENGINE_REGISTER(Click_ActionItem) {
    type.base<BaseClickItem>()
        .field("icon", &Click_ActionItem::icon)
        .field("checkName", &Click_ActionItem::checkName)
        .field("tipsInfo", &Click_ActionItem::tipsInfo)
        .field("tipsInfo_CN", &Click_ActionItem::tipsInfo_CN)
        .field("tipsInfo_EN", &Click_ActionItem::tipsInfo_EN)
        .field("tipsInfo_JP", &Click_ActionItem::tipsInfo_JP)
        .field("tipsInfo_TC", &Click_ActionItem::tipsInfo_TC)
        .field("forUiIcon", &Click_ActionItem::forUiIcon);
}
