#pragma once
// The saved record of one stage. The arrays are shared with the live stage state once the stage has been
// saved or restored, so a flag set while playing is already here for the next write.
#include <string>

#include "engine/base/asset_ref.h"
#include "game/state/SharedArray.h"

namespace engine {
class Template;
}

// SaveFields.h lists the fields in the key order of the save file.
struct StageData {
    bool isFinish = false;
    bool isUnlock = false;
    bool isPlayedAds = false;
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
