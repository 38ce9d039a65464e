/*
 * Prepares an icon's two texts at start and shows one of them when it is clicked. onStart finds
 * the shared tip box and copies the hint and the item text in the saved language; onClick then
 * reads the live found flag to choose between them. The language is read once, at start, while the
 * found state is read afresh on each click. The box belongs to the stage, so icons of the strip
 * write into the same text.
 */
#include "game/ui/Target_ItemInfo.h"

#include "engine/core/registry.h"
#include "engine/base/log.h"
#include "game/play/UIFXManager.h"
#include "game/state/DataManager.h"
#include "game/state/TextVariant.h"
#include "game/ui/CountDownForTargetTip.h"
#include "game/ui/ShakeOnce.h"
#include "game/ui/TipBox.h"

void Target_ItemInfo::onStart() {
    // The tip box sits beside the strip, five levels above each icon copy.
    engine::Transform* ancestor = &transform();
    // The climb ends early with null if there are fewer than five ancestors; tipBoxUnder takes
    // null and returns nothing, so that case ends in the error below.
    for (int i = 0; i < 5 && ancestor; ++i) ancestor = ancestor->parent();
    if (engine::GameObject* box = tipBoxUnder(ancestor)) {
        showTargetInfoText = engine::Ref<engine::GameObject>(box);
        infoText = engine::Ref<engine::Text>(box->getComponentInChildren<engine::Text>(true));
    } else {
        engine::log().error("Target_ItemInfo '{}': no tip box \"TipInfo\" five levels up", gameObject().path());
    }

    const int lang = savedLanguageID();
    copyTextVariant(lang, tipInfo, tipInfo_CN, tipInfo_EN, tipInfo_JP, tipInfo_TC);
    // Without a linked item itemInfo stays empty, while the hint is still available.
    if (click_TargetItem) {
        const Click_TargetItem& item = *click_TargetItem;
        copyTextVariant(lang, itemInfo, item.tipsInfo_CN, item.tipsInfo_EN, item.tipsInfo_JP, item.tipsInfo_TC);
    }
}

void Target_ItemInfo::onClick() {
    if (UIFXManager::instance) UIFXManager::instance->Play_FX_Click01();
    if (showTargetInfoText) {
        // Each click sets the timer back to 3, so a second tap on a box already showing starts
        // from the same value as the first.
        if (auto* timer = showTargetInfoText->getComponent<CountDownForTargetTip>()) timer->currentTime = 3;
        const DataManager* live = DataManager::instance.get();
        const auto i = static_cast<std::size_t>(index);
        // Missing live state, a negative index or one past the flags counts as not found, so the
        // hint is shown.
        const bool found = live && index >= 0 && i < live->haveTarget.size() && live->haveTarget[i];
        // Shown first: what wakes with the box must not write over the text set here.
        showTargetInfoText->setActive(true);
        if (infoText) infoText->setText(found ? itemInfo : tipInfo);
    }
    // Outside the check for the box, so the icon reacts to a click even when no box was found.
    shakeOnce(*this, isShake, originTransform, shakeTime);
}

ENGINE_REGISTER(Target_ItemInfo) {
    type.field("tipInfo_CN", &Target_ItemInfo::tipInfo_CN)
        .field("tipInfo_EN", &Target_ItemInfo::tipInfo_EN)
        .field("tipInfo_JP", &Target_ItemInfo::tipInfo_JP)
        .field("tipInfo_TC", &Target_ItemInfo::tipInfo_TC)
        .field("index", &Target_ItemInfo::index)
        .field("click_TargetItem", &Target_ItemInfo::click_TargetItem)
        .method("onClick", &Target_ItemInfo::onClick);
}
