#pragma once
#include <string>

#include "engine/base/handle.h"
#include "engine/core/interface_ref.h"
#include "engine/core/object.h"
#include "game/play/BaseClickItem.h"
#include "game/play/PlayHooks.h"

// A character that shows a hint bubble and may give a part (tag "haveTips").
class Click_HaveTips : public BaseClickItem {
public:
    bool isShowTips = false;  // a bubble is up; cleared by the tip cool-down
    std::string tipsInfo;
    std::string tipsInfo_CN, tipsInfo_EN, tipsInfo_JP, tipsInfo_TC;
    engine::Ref<engine::GameObject> needNum;  // progress counter of a collect-all puzzle
    bool haveNeedNum = false;
    engine::InterfaceRef<CollectAllPuzzle> targetObj;  // the collect-all puzzle the counter follows

    // Shows the counter one unit below `at` with the puzzle's progress, unless the puzzle is done.
    void ShowNeedNum(const engine::Transform& at);
    // The counter's text becomes "gone/pieces"; its visibility is left alone.
    void GetCrrentNum(const CollectAllPuzzle* targetObj);

protected:
    void onWake() override { index = -1; }
    void onStart() override;
};
