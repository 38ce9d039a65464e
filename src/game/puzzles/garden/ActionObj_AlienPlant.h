#pragma once
// A garden plant that needs no tool: it grows once enough parts are collected, then shows its target.
#include <vector>

#include "engine/base/asset_ref.h"
#include "engine/base/handle.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/puzzles/Click_ActionObject.h"

class ActionObj_AlienPlant : public Click_ActionObject {
public:
    int needSunCanGrow = 0;
    int growState = 0;
    engine::Ref<engine::GameObject> targetItem;
    engine::Ref<engine::GameObject> putInSun;
    bool isGrowDone = false;
    engine::Ref<engine::Image> currentGrowState;
    std::vector<engine::AssetRef<engine::Sprite>> growAlienPlant;
    engine::Ref<engine::GameObject> growDoneShow;
    int thisIndex = 0;

    void AlienPlantDoneDo();
    void AlienPlantInitState();
    void StartGrowUp();

    // The picture for a growth step: 0 up to 25, 1 up to 50, 2 up to 75, 3 after.
    static int pictureFor(int growState);

private:
    void finishGrowing();
};
