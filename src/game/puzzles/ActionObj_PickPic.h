#pragma once
// The picture-cycling puzzle: each tap moves a piece to its next picture; the hidden target comes out once
// every piece shows its right one. Pieces and flags are live state only.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/puzzles/Click_ActionObject.h"

class ActionObj_PickPic : public Click_ActionObject {
public:
    // On the target:
    std::vector<engine::Ref<ActionObj_PickPic>> checkItem;
    std::vector<bool> checkState;  // true: that piece shows its right picture
    engine::AssetRef<engine::AudioClip> showFX;
    // On a piece:
    int checkIndex = 0;
    int targetClickNum = 0;  // the right picture in `changeclickState`
    std::vector<engine::AssetRef<engine::Sprite>> changeclickState;
    engine::Ref<ActionObj_PickPic> targetObj;

    void PickPicNotNeedItem();
    void InitStateForPickPic();

private:
    int currentClickNum = 0;  // the picture shown; the scene starts each piece on picture 0
};
