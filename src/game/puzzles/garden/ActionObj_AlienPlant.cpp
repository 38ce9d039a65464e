/*
 * Starts a plant's growth when the stage's part count reaches needSunCanGrow, runs it as a task
 * and reveals the target at the end. Two flags carry the state: isDone means the growth was
 * started, isGrowDone that it finished. Progress is saved at both points, and AlienPlantInitState
 * rebuilds the matching look from them.
 */
#include "game/puzzles/garden/ActionObj_AlienPlant.h"

#include "engine/core/registry.h"
#include "game/play/BaseClickItem.h"
#include "game/puzzles/garden/PlantGrowth.h"
#include "game/state/DataManager.h"

int ActionObj_AlienPlant::pictureFor(int growState) {
    if (growState <= 25) return 0;
    if (growState <= 50) return 1;
    if (growState <= 75) return 2;
    return 3;
}

void ActionObj_AlienPlant::AlienPlantDoneDo() {
    if (isDone) return;
    // Counted, not spent.
    if (DataManager::instance.expect("ActionObj_AlienPlant: the stage state").currentPart >= needSunCanGrow) {
        // The parts stay in the count, so several plants can start from the same total.
        currentTips = doneTips;
        garden::showPicture(*this, growAlienPlant, 0);
        markDone();
        StartGrowUp();
        garden::saveProgress(*this);
    }
    notDoneStep();
}

void ActionObj_AlienPlant::StartGrowUp() {
    startTask(garden::growInSteps(
        *this, growState, currentGrowState, putInSun,
        [this](int step) {
            // Only steps below kGrowSteps set a picture; at the end the last one stays.
            if (step < garden::kGrowSteps) garden::showPicture(*this, growAlienPlant, pictureFor(step));
        },
        [this] { finishGrowing(); }));
}

void ActionObj_AlienPlant::finishGrowing() {
    isGrowDone = true;
    garden::setActive(targetItem, true);
    garden::setActive(growDoneShow, true);
    // Set before the save, so that AlienPlantInitState can later find the plant grown.
    garden::setGrownFlag(*this, thisIndex);
    garden::saveProgress(*this);
    garden::setActive(putInSun, false);
    if (currentGrowState) garden::barOf(*currentGrowState).setActive(false);
}

void ActionObj_AlienPlant::AlienPlantInitState() {
    isGrowDone = garden::grownFlag(*this, thisIndex);
    if (!isDone) {
        garden::showPicture(*this, growAlienPlant, 0);
        currentTips = notDoneTips;
        return;
    }
    currentTips = doneTips;
    // Started but never finished: the growth runs again from the first picture, and finishGrowing
    // reveals the target.
    if (!isGrowDone) {
        garden::showPicture(*this, growAlienPlant, 0);
        StartGrowUp();
        return;
    }
    garden::setActive(growDoneShow, true);
    garden::showPicture(*this, growAlienPlant, 3);
    if (!targetItem) return;
    const auto* target = targetItem->getComponent<BaseClickItem>();
    const DataManager& live = DataManager::instance.expect("ActionObj_AlienPlant: the stage state");
    // A target without a BaseClickItem, or with an index outside haveTarget, counts as not found
    // and is shown. The range test comes first because the lookup is unchecked.
    const bool found = target && target->index >= 0 &&
                       static_cast<std::size_t>(target->index) < live.haveTarget.size() &&
                       live.haveTarget[static_cast<std::size_t>(target->index)];
    // A target already collected must not come out a second time.
    targetItem->setActive(!found);
}

ENGINE_REGISTER(ActionObj_AlienPlant) {
    type.base<Click_ActionObject>()
        .field("needSunCanGrow", &ActionObj_AlienPlant::needSunCanGrow)
        .field("growState", &ActionObj_AlienPlant::growState)
        .field("targetItem", &ActionObj_AlienPlant::targetItem)
        .field("putInSun", &ActionObj_AlienPlant::putInSun)
        .field("isGrowDone", &ActionObj_AlienPlant::isGrowDone)
        .field("currentGrowState", &ActionObj_AlienPlant::currentGrowState)
        .field("growAlienPlant", &ActionObj_AlienPlant::growAlienPlant)
        .field("growDoneShow", &ActionObj_AlienPlant::growDoneShow)
        .field("thisIndex", &ActionObj_AlienPlant::thisIndex)
        .method("AlienPlantDoneDo", &ActionObj_AlienPlant::AlienPlantDoneDo)
        .method("AlienPlantInitState", &ActionObj_AlienPlant::AlienPlantInitState)
        .method("StartGrowUp", &ActionObj_AlienPlant::StartGrowUp);
}
