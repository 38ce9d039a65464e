/*
 * Helpers for piece puzzles: a piece checks its slot before touching the flags, and the target is
 * revealed once the flags are all set.
 */
#include "game/puzzles/PuzzleTarget.h"

#include <algorithm>

#include "engine/base/log.h"
#include "game/play/AudioManager.h"

bool allSolved(const std::vector<bool>& checkState) {
    // The empty test is needed because all_of is true for an empty list.
    return !checkState.empty() && std::all_of(checkState.begin(), checkState.end(), [](bool b) { return b; });
}

bool validPieceSlot(const std::vector<bool>& checkState, int checkIndex, const engine::GameObject& piece) {
    // With 4 flags, 0 to 3 pass; -1 and 4 are logged.
    if (checkIndex >= 0 && static_cast<std::size_t>(checkIndex) < checkState.size()) return true;
    engine::log().error("puzzle piece '{}': checkIndex {} is no slot of its target ({} pieces)", piece.path(),
                        checkIndex, checkState.size());
    return false;
}

void revealTarget(engine::GameObject& target, const engine::AssetRef<engine::AudioClip>& showFX) {
    if (showFX)
        if (AudioManager* audio = AudioManager::instance.get()) audio->PlayFX(showFX);
    target.setActive(true);
}
