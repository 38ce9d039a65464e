#pragma once
// A stage's state and its saved record. SaveFields.h lists their fields in the key order of the save file.
#include <string>

#include "engine/base/asset_ref.h"
#include "game/state/SharedArray.h"

namespace engine {
class Template;
}

// What the live stage state (DataManager) and the stage's save record both hold. Copying one into the
// other shares the arrays, so once a stage has been saved or restored a flag set while playing is already
// in the record for the next write.
struct StageState {
    bool isFinish = false;
    bool isUnlock = false;
    bool isPlay = false;
    SharedArray<bool> bagSlotFull;
    SharedArray<engine::AssetRef<engine::Template>> bagSlotItem;  // an empty reference is an empty slot
    SharedArray<bool> isUsingItem;
    SharedArray<std::string> actionItemName;
    SharedArray<bool> onlyHavePart;
    SharedArray<bool> havePart;
    SharedArray<bool> haveTarget;
    SharedArray<bool> haveAction;
    SharedArray<bool> haveUsingObject;
    int currentPart = 0;
};

// The saved record of one stage: its state and whether the stage's ad was watched, which only the record keeps.
struct StageData : StageState {
    bool isPlayedAds = false;
};
