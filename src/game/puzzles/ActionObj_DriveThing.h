#pragma once
// The collect-all puzzle: every piece goes away when tapped, and the hidden target comes out once all are
// gone. A character's counter shows the progress. Pieces and flags are live state only.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/play/PlayHooks.h"
#include "game/puzzles/Click_ActionObject.h"

class Click_HaveTips;

class ActionObj_DriveThing : public Click_ActionObject, public CollectAllPuzzle {
public:
    // On the target:
    std::vector<engine::Ref<ActionObj_DriveThing>> checkItem;
    std::vector<bool> checkState;  // true: that piece is gone
    engine::AssetRef<engine::AudioClip> showFX;
    // On a piece:
    int checkIndex = 0;
    engine::Ref<ActionObj_DriveThing> targetObj;
    engine::Ref<Click_HaveTips> changeTarget;  // the character whose counter follows the pieces

    void DriveThingState();
    void InitStateForDriveThing();

    bool collected() const override { return isDone; }
    std::size_t piecesGone() const override;
    std::size_t pieceCount() const override { return checkState.size(); }

private:
    engine::AssetRef<engine::Template> getEffect{"Prefabs/Effects/Effect_ClickGet_00"};
};
