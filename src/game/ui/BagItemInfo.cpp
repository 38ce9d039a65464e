/*
 * Finds the shared label and bag picture on waking, picks the tool's description in the saved
 * language on starting, and uses both on each tap. The description is copied once, so a later
 * language change does not reach an icon that has already started.
 */
#include "game/ui/BagItemInfo.h"

#include "engine/core/registry.h"
#include "engine/base/log.h"
#include "game/play/UIFXManager.h"
#include "game/state/TextVariant.h"
#include "game/ui/ShakeOnce.h"

void BagItemInfo::onWake() {
    // The panel's label and bag picture sit four levels above each icon copy.
    engine::Transform* ancestor = &transform();
    // Stops early at the top of a shallower tree, leaving ancestor null, so both lookups give null
    // and the error below is logged.
    for (int i = 0; i < 4 && ancestor; ++i) ancestor = ancestor->parent();
    engine::Transform* text = ancestor ? ancestor->find("tipsText") : nullptr;
    engine::Transform* bag = ancestor ? ancestor->find("bagIcon") : nullptr;
    if (text) showItemInfoText = engine::Ref<engine::Text>(text->gameObject().getComponent<engine::Text>());
    if (bag) bagShake = engine::Ref<engine::GameObject>(&bag->gameObject());
    if (!showItemInfoText || !bagShake)
        engine::log().error("BagItemInfo '{}': no \"tipsText\" label or \"bagIcon\" four levels up", gameObject().path());
}

void BagItemInfo::onStart() {
    // Without a tool the description stays empty, and a tap then blanks the label.
    if (!click_ActionItem) return;
    const Click_ActionItem& tool = *click_ActionItem;
    copyTextVariant(savedLanguageID(), itemInfo, tool.tipsInfo_CN, tool.tipsInfo_EN, tool.tipsInfo_JP, tool.tipsInfo_TC);
}

void BagItemInfo::onClick() {
    if (showItemInfoText) showItemInfoText->setText(itemInfo);
    if (UIFXManager::instance) UIFXManager::instance->Play_FX_Click01();
    // A tap during a shake still updates the label and plays the sound; only a second, overlapping
    // shake is held back.
    if (isShake) return;
    if (bagShake) engine::shakeScale(*bagShake, iconShakeSettings(shakeTime));
    shakeOnce(*this, isShake, originTransform, shakeTime);
}

ENGINE_REGISTER(BagItemInfo) {
    type.field("click_ActionItem", &BagItemInfo::click_ActionItem).method("onClick", &BagItemInfo::onClick);
}
