#pragma once
// An object that shows the next picture of `clickState` on every tap and is done at the last one, with or
// without a tool from the bag.
#include <vector>

#include "game/puzzles/Click_ActionObject.h"

class ActionObj_ClickClickClick : public Click_ActionObject {
public:
    std::vector<engine::AssetRef<engine::Sprite>> clickState;

    void ClickForNotNeedItem();
    // Every matching tool in the bag counts one step per tap.
    void ClickForNeedItem();

protected:
    void onWake() override { targetClickNum = static_cast<int>(clickState.size()); }

private:
    void showNextPicture();

    int currentClickNum = 0;
    int targetClickNum = 0;
};
