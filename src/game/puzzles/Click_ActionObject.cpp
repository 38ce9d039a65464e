/*
 * Supplies the shared handlers that move an object between its not-done and done states. The tool
 * handlers scan the bag, let completeWithTool() record a match, and then call notDoneStep(), which
 * acts only if the object is still not recorded as done. Two things hold the state: isDone on the
 * object and haveUsingObject[index] in the live stage state. markDone() sets both, while
 * ClickChangeState() touches isDone alone.
 */
#include "game/puzzles/Click_ActionObject.h"

#include "engine/core/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/state/TextVariant.h"

void Click_ActionObject::onStart() {
    // The variants must be copied first, or currentTips would keep the text notDoneTips held
    // before the language was applied.
    copyTipVariants();
    currentTips = notDoneTips;
}

void Click_ActionObject::copyTipVariants() {
    const int language = savedLanguageID();
    copyTextVariant(language, notDoneTips, notDoneTips_CN, notDoneTips_EN, notDoneTips_JP, notDoneTips_TC);
    copyTextVariant(language, doneTips, doneTips_CN, doneTips_EN, doneTips_JP, doneTips_TC);
}

void Click_ActionObject::showDoneLook() {
    if (showSprite) showSprite->sprite = doneShowImage;
    currentTips = doneTips;
}

void Click_ActionObject::showNotDoneLook() {
    if (showSprite) showSprite->sprite = orginShowImage;
    currentTips = notDoneTips;
}

void Click_ActionObject::markDone() {
    // index must be this object's own slot in the stage state, as notDoneStep() reads the same
    // entry back.
    DataManager::instance.expect("Click_ActionObject: the stage state").haveUsingObject[index] = true;
    isDone = true;
}

void Click_ActionObject::completeWithTool(std::size_t slot) {
    showDoneLook();
    // The slot number comes from the scan of actionItemName, so isUsingItem has to stay parallel
    // to that list.
    DataManager::instance.expect("Click_ActionObject: the stage state").isUsingItem[slot] = true;
    markDone();
}

bool Click_ActionObject::notDoneStep() {
    // Reads the stage state and not isDone, so a match recorded earlier in the same tap already
    // counts and the sign stays as it is.
    if (DataManager::instance.expect("Click_ActionObject: the stage state").haveUsingObject[index]) return false;
    if (actionItemNeed) actionItemNeed->setActive(true);
    currentTips = notDoneTips;
    return true;
}

void Click_ActionObject::DoneCommonDo() {
    // With no match nothing is recorded and the next call shows what is missing. With a match,
    // markDone() has run by then and that call returns false at once.
    forEachBagMatch([this](std::size_t i) { completeWithTool(i); });
    notDoneStep();
}

void Click_ActionObject::DoneShowHideItem() {
    forEachBagMatch([this](std::size_t i) {
        completeWithTool(i);
        if (hideItem) hideItem->setActive(true);
    });
    // notDoneStep() must stand first in the test: it has to run on each call, even when there is
    // no hideItem, and the gift is hidden only if it applied.
    if (notDoneStep() && hideItem) hideItem->setActive(false);
}

void Click_ActionObject::DoneGetPart() {
    // No tool is looked for here; the first call completes the object and later ones do nothing.
    if (isDone) return;
    showDoneLook();
    markDone();
}

// A free toggle: the stage state is not written, so haveUsingObject does not follow these changes.
void Click_ActionObject::ClickChangeState() {
    if (!isDone) {
        showDoneLook();
        isDone = true;
    } else {
        showNotDoneLook();
        isDone = false;
    }
}

// Only redraws from isDone, so isDone must hold its restored value before this is called.
void Click_ActionObject::CommonInitState() {
    if (isDone)
        showDoneLook();
    else
        showNotDoneLook();
    if (hideItem) hideItem->setActive(isDone);
}

ENGINE_REGISTER(Click_ActionObject) {
    type.base<BaseClickItem>()
        .field("isDone", &Click_ActionObject::isDone)
        .field("havePart", &Click_ActionObject::havePart)
        .field("checkName", &Click_ActionObject::checkName)
        .field("haveTips", &Click_ActionObject::haveTips)
        .field("notDoneTips", &Click_ActionObject::notDoneTips)
        .field("notDoneTips_CN", &Click_ActionObject::notDoneTips_CN)
        .field("notDoneTips_EN", &Click_ActionObject::notDoneTips_EN)
        .field("notDoneTips_JP", &Click_ActionObject::notDoneTips_JP)
        .field("notDoneTips_TC", &Click_ActionObject::notDoneTips_TC)
        .field("actionItemNeed", &Click_ActionObject::actionItemNeed)
        .field("hideItem", &Click_ActionObject::hideItem)
        .field("doneTips", &Click_ActionObject::doneTips)
        .field("doneTips_CN", &Click_ActionObject::doneTips_CN)
        .field("doneTips_EN", &Click_ActionObject::doneTips_EN)
        .field("doneTips_JP", &Click_ActionObject::doneTips_JP)
        .field("doneTips_TC", &Click_ActionObject::doneTips_TC)
        .field("doneShowImage", &Click_ActionObject::doneShowImage)
        .field("orginShowImage", &Click_ActionObject::orginShowImage)
        .field("currentTips", &Click_ActionObject::currentTips)
        .field("showSprite", &Click_ActionObject::showSprite)
        .field("doneEvent", &Click_ActionObject::doneEvent)
        .field("LoadIsDoneEvent", &Click_ActionObject::LoadIsDoneEvent)
        .method("DoneCommonDo", &Click_ActionObject::DoneCommonDo)
        .method("DoneShowHideItem", &Click_ActionObject::DoneShowHideItem)
        .method("DoneGetPart", &Click_ActionObject::DoneGetPart)
        .method("ClickChangeState", &Click_ActionObject::ClickChangeState)
        .method("CommonInitState", &Click_ActionObject::CommonInitState);
}
