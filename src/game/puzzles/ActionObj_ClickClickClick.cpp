/*
 * Counts steps through a list of pictures and completes the object when the count reaches the
 * list's length. Both tap methods share showNextPicture, which shows the picture at the count
 * before the caller raises it.
 */
#include "game/puzzles/ActionObj_ClickClickClick.h"

#include "engine/core/registry.h"
#include "game/state/DataManager.h"

void ActionObj_ClickClickClick::showNextPicture() {
    // Keeps the index inside clickState when several matching tools go on counting after the last
    // picture.
    if (currentClickNum >= targetClickNum) return;
    currentTips = notDoneTips;
    if (showSprite) showSprite->sprite = clickState[static_cast<std::size_t>(currentClickNum)];
}

void ActionObj_ClickClickClick::ClickForNotNeedItem() {
    if (isDone) {
        currentTips = doneTips;
        return;
    }
    showNextPicture();
    // With three pictures the taps show 0, 1 and 2, and the third raises the count to 3 and
    // completes the object.
    if (++currentClickNum == targetClickNum) DoneGetPart();
}

void ActionObj_ClickClickClick::ClickForNeedItem() {
    if (isDone) {
        currentTips = doneTips;
        return;
    }
    forEachBagMatch([this](std::size_t i) {
        showNextPicture();
        // Testing for equality lets completion run once, even if more matching slots follow in the
        // same tap.
        if (++currentClickNum != targetClickNum) return;
        DataManager::instance.expect("ActionObj_ClickClickClick: the stage state").isUsingItem[i] = true;
        showDoneLook();
        markDone();
    });
    const DataManager& stage = DataManager::instance.expect("ActionObj_ClickClickClick: the stage state");
    // Depends on the stage's flag for this object, not on whether a tool matched in this tap.
    if (!stage.haveUsingObject[static_cast<std::size_t>(index)] && actionItemNeed)
        actionItemNeed->setActive(true);
}

ENGINE_REGISTER(ActionObj_ClickClickClick) {
    type.base<Click_ActionObject>()
        .field("clickState", &ActionObj_ClickClickClick::clickState)
        .method("ClickForNotNeedItem", &ActionObj_ClickClickClick::ClickForNotNeedItem)
        .method("ClickForNeedItem", &ActionObj_ClickClickClick::ClickForNeedItem);
}
