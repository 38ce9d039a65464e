/*
 * One class plays both roles of the puzzle: a tapped piece writes its flag into the target it
 * points to, and the target holds the list of pieces and their flags. DriveThingState runs on a
 * piece, InitStateForDriveThing on the target.
 */
#include "game/puzzles/ActionObj_DriveThing.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "engine/base/log.h"
#include "game/play/Click_HaveTips.h"
#include "game/play/PoolManager.h"
#include "game/puzzles/PuzzleTarget.h"

void ActionObj_DriveThing::DriveThingState() {
    ActionObj_DriveThing* target = targetObj.get();
    if (!target) return engine::log().error("collect-all piece '{}' has no targetObj", gameObject().path());
    // A piece whose slot is refused stays visible and uncounted.
    if (!validPieceSlot(target->checkState, checkIndex, gameObject())) return;
    // Set before the counter is told, so piecesGone() on the target already includes this piece.
    target->checkState[static_cast<std::size_t>(checkIndex)] = true;
    if (changeTarget) changeTarget->GetCrrentNum(target);
    if (PoolManager* pools = PoolManager::Instance.get())
        pools->take(pools->getEffectForTargetPool, getEffect, transform().position());
    if (allSolved(target->checkState)) revealTarget(target->gameObject(), target->showFX);
    gameObject().setActive(false);
}

std::size_t ActionObj_DriveThing::piecesGone() const {
    return static_cast<std::size_t>(std::count(checkState.begin(), checkState.end(), true));
}

// The target itself is shown only when done. For a finished puzzle the pieces are hidden but
// checkState is not filled in, so collected() is the answer to rely on then, not piecesGone().
void ActionObj_DriveThing::InitStateForDriveThing() {
    gameObject().setActive(isDone);
    if (!isDone) return showNotDoneLook();
    showDoneLook();
    for (const auto& piece : checkItem)
        if (piece) piece->gameObject().setActive(false);
}

ENGINE_REGISTER(ActionObj_DriveThing) {
    type.base<Click_ActionObject>()
        .field("checkItem", &ActionObj_DriveThing::checkItem)
        .field("checkState", &ActionObj_DriveThing::checkState)
        .field("checkIndex", &ActionObj_DriveThing::checkIndex)
        .field("targetObj", &ActionObj_DriveThing::targetObj)
        .field("showFX", &ActionObj_DriveThing::showFX)
        .field("changeTarget", &ActionObj_DriveThing::changeTarget)
        .method("DriveThingState", &ActionObj_DriveThing::DriveThingState)
        .method("InitStateForDriveThing", &ActionObj_DriveThing::InitStateForDriveThing);
}
