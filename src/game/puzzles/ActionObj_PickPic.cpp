/*
 * Each tap moves a piece one picture on, compares it with the right one and writes the result into
 * the target's flags; the target is revealed when all flags are true. PickPicNotNeedItem runs on a
 * piece and InitStateForPickPic on the target, both being the same class.
 */
#include "game/puzzles/ActionObj_PickPic.h"

#include "engine/core/registry.h"
#include "engine/base/log.h"
#include "game/puzzles/PuzzleTarget.h"

void ActionObj_PickPic::PickPicNotNeedItem() {
    ActionObj_PickPic* target = targetObj.get();
    if (!target) return engine::log().error("picture piece '{}' has no targetObj", gameObject().path());
    // Once the target is out, its pieces no longer turn.
    if (target->isDone) return;
    const int n = static_cast<int>(changeclickState.size());
    if (n == 0) return engine::log().error("picture piece '{}' has no pictures", gameObject().path());
    // Wraps at the end: with four pictures the taps give 1, 2, 3 and then 0 again. The empty list
    // was refused above, so the index is in range.
    if (++currentClickNum == n) currentClickNum = 0;
    if (showSprite) showSprite->sprite = changeclickState[static_cast<std::size_t>(currentClickNum)];
    if (!validPieceSlot(target->checkState, checkIndex, gameObject())) return;
    const bool right = currentClickNum == targetClickNum;
    // Written on every tap, so turning past the right picture clears the flag again. The flags
    // change only through taps, so a piece that starts on its right picture counts from the start
    // only if its flag is set in the data.
    target->checkState[static_cast<std::size_t>(checkIndex)] = right;
    if (right && allSolved(target->checkState)) revealTarget(target->gameObject(), target->showFX);
}

void ActionObj_PickPic::InitStateForPickPic() {
    gameObject().setActive(isDone);
    if (!isDone) return showNotDoneLook();
    showDoneLook();
    for (const auto& piece : checkItem) {
        if (!piece || !piece->showSprite) continue;
        // A negative number becomes a huge unsigned one, so the single comparison below refuses
        // both -1 and an index past the end.
        const auto right = static_cast<std::size_t>(piece->targetClickNum);
        if (right < piece->changeclickState.size()) {
            // The count moves along with the sprite, so the piece's state agrees with what it
            // shows.
            piece->currentClickNum = piece->targetClickNum;
            piece->showSprite->sprite = piece->changeclickState[right];
        } else {
            engine::log().error("picture piece '{}': targetClickNum {} is no picture", piece->gameObject().path(),
                                piece->targetClickNum);
        }
    }
}

ENGINE_REGISTER(ActionObj_PickPic) {
    type.base<Click_ActionObject>()
        .field("checkItem", &ActionObj_PickPic::checkItem)
        .field("checkState", &ActionObj_PickPic::checkState)
        .field("checkIndex", &ActionObj_PickPic::checkIndex)
        .field("targetClickNum", &ActionObj_PickPic::targetClickNum)
        .field("changeclickState", &ActionObj_PickPic::changeclickState)
        .field("targetObj", &ActionObj_PickPic::targetObj)
        .field("showFX", &ActionObj_PickPic::showFX)
        .method("PickPicNotNeedItem", &ActionObj_PickPic::PickPicNotNeedItem)
        .method("InitStateForPickPic", &ActionObj_PickPic::InitStateForPickPic);
}
