#pragma once
// The save file's root record: settings, the mini-game's best run, the garden and one record per stage.
#include <vector>

#include "game/state/SharedArray.h"
#include "game/state/StageData.h"

// SaveFields.h lists the fields in the key order of the save file.
struct DataList {
    float BGM = 0.8f;
    float FX = 0.5f;
    float EAX = 0.5f;
    float scrollSpeed = 1.0f;
    bool fullScreen = true;
    int languageID = 0;
    float renderScale = 0.75f;
    int renderScaleIndex = 1;
    int dogStageScore = 0;
    int getDogNum = 0;
    SharedArray<bool> plantGrowState{false, false, false, false};
    std::vector<StageData> dataList;  // position n is stage n
};
