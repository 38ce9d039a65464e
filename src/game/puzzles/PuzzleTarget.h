#pragma once
// What the piece puzzles share: the solved test over the target's piece flags and the reveal of the target.
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/asset_ref.h"
#include "engine/core/object.h"

// Solved: at least one piece, and every piece flag set.
bool allSolved(const std::vector<bool>& checkState);
// A piece's slot in its target's flags; a slot that does not exist is a scene fault (logged).
bool validPieceSlot(const std::vector<bool>& checkState, int checkIndex, const engine::GameObject& piece);
// The hidden target comes out, with its sound when it has one.
void revealTarget(engine::GameObject& target, const engine::AssetRef<engine::AudioClip>& showFX);
