/*
 * Declares the sunflower's two stages, growing and making suns, each run as a task. The public
 * flags record how far it has come, and the private methods are the steps between them.
 */
#pragma once
// A garden plant that grows with the needed tool, then makes a sun part every five seconds up to its quota.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/base/asset_ref.h"
#include "engine/base/handle.h"
#include "engine/core/object.h"
#include "engine/base/routine.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/state/Stages.h"
#include "game/puzzles/Click_ActionObject.h"

class ActionObj_SunFlower : public Click_ActionObject {
public:
    static inline const std::string kSunTemplate = "Prefabs/Common_target/get_sunPowe_01_putPool";
    // The quota of a stage in which no sun has been taken yet.
    static constexpr int kSunsPerStage = stages::kGardenSuns;
    static constexpr int kSunIntervalMs = 5000;

    std::string finTips;
    std::string finTips_CN, finTips_EN, finTips_JP, finTips_TC;
    bool allSunIsMaked = false;
    std::vector<engine::AssetRef<engine::Sprite>> growSunFlower;
    int growState = 0;
    engine::Ref<engine::GameObject> putInSun;
    bool isGrowDone = false;
    // Switches the production loop; finishGrowing or SunflowerInitState sets it and
    // finishProduction clears it.
    bool canMakeSun = false;
    // Suns still to make, shown on the counter; makeSuns overwrites any value set before.
    int canMakeSunNum = 0;
    engine::Ref<engine::Image> currentGrowState;
    engine::Ref<engine::Text> TextShowSunNum;
    // Taken from the flower's own object at each showing; it may be empty.
    engine::Ref<engine::Animator> animator;
    int thisIndex = 0;

    void SunflowerDoneDo();
    void SunflowerInitState();
    void StartGrowUp();
    void StartMakeSun();

    // The picture while growing: 0 up to step 45, 1 after.
    static int pictureFor(int growState);

protected:
    void onShow() override;
    void copyTipVariants() override;

private:
    void finishGrowing();
    // Runs through startTask; calling it alone does not hand it to the object's tasks.
    engine::Routine makeSuns();
    void makeOneSun();
    void finishProduction();
    void showSunCount();
};
