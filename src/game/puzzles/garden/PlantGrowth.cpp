/*
 * Grows a plant over game time with a bar above it, swaps its picture, and reads, sets and saves
 * its grown flag. growInSteps keeps the clock and hands each step to onStep and the end to
 * onGrown, so the caller chooses the picture and what being grown means. The flags sit in the save
 * manager's stageData; setGrownFlag changes them in memory, and saveProgress has to follow for the
 * change to reach the file.
 */
#include "game/puzzles/garden/PlantGrowth.h"

#include "engine/base/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/storage_error.h"
#include "game/state/DataManager.h"
#include "game/state/DataSaveManager.h"
#include "game/state/SceneData.h"

namespace garden {

engine::GameObject& barOf(engine::Image& fill) {
    engine::GameObject* parent = fill.gameObject().parent();
    // A fill image without a parent stands in for its own bar, so the returned reference is valid
    // either way.
    return parent ? *parent : fill.gameObject();
}

engine::Routine growInSteps(Click_ActionObject& plant, int& growState, const engine::Ref<engine::Image>& bar,
                            const engine::Ref<engine::GameObject>& putInSun, std::function<void(int)> onStep,
                            std::function<void()> onGrown) {
    // Growth restarts from zero on each run, whatever the caller's counter held before.
    growState = 0;
    if (bar) {
        engine::GameObject& barObject = barOf(*bar);
        barObject.setActive(true);
        const engine::Vec3 at = plant.gameObject().transform().position();
        barObject.transform().setPosition({at.x, at.y + 1, at.z});
    }
    setActive(putInSun, true);
    while (growState < kGrowSteps) {
        co_await engine::delayMs(kGrowStepMs);
        // Counted before the bar and onStep, which therefore see 1 to 100: step 25 fills the bar
        // to 0.25, and step 100 fills it just before onGrown. The cast keeps the division from
        // being a whole-number one.
        ++growState;
        if (bar) bar->setFillAmount(static_cast<float>(growState) / kGrowSteps);
        onStep(growState);
    }
    onGrown();
}

void showPicture(Click_ActionObject& plant, const std::vector<engine::AssetRef<engine::Sprite>>& pictures,
                 std::size_t i) {
    if (!plant.showSprite) return;
    if (i >= pictures.size()) {
        engine::log().error("'{}' has {} growth pictures; picture {} is missing", plant.gameObject().path(),
                            pictures.size(), i);
        return;
    }
    plant.showSprite->sprite = pictures[i];
}

namespace {
SharedArray<bool>* grownFlags(const Click_ActionObject& plant, int thisIndex) {
    DataSaveManager* saves = DataSaveManager::instance.get();
    if (!saves) return nullptr;
    SharedArray<bool>& flags = saves->stageData.plantGrowState;
    // With three flags, indices 0 to 2 pass, while 3 or -1 is logged and gives null.
    if (thisIndex < 0 || static_cast<std::size_t>(thisIndex) >= flags.size()) {
        engine::log().error("'{}': thisIndex {} has no grown flag (there are {})", plant.gameObject().path(),
                            thisIndex, flags.size());
        return nullptr;
    }
    return &flags;
}
}  // namespace

bool grownFlag(const Click_ActionObject& plant, int thisIndex) {
    SharedArray<bool>* flags = grownFlags(plant, thisIndex);
    // A missing save manager also reads as not grown, but without a log line.
    return flags && (*flags)[static_cast<std::size_t>(thisIndex)];
}

void setGrownFlag(const Click_ActionObject& plant, int thisIndex) {
    if (SharedArray<bool>* flags = grownFlags(plant, thisIndex)) (*flags)[static_cast<std::size_t>(thisIndex)] = true;
}

void saveProgress(const Click_ActionObject& plant) {
    DataSaveManager* saves = DataSaveManager::instance.get();
    if (!saves || !SceneData::instance) return;
    try {
        saves->GetCurrentData(SceneData::instance->index, DataManager::instance.expect("the garden: the stage state"));
    } catch (const engine::StorageError& e) {
        engine::log().error("'{}': progress not saved: {}", plant.gameObject().path(), e.what());
    }
}

void setActive(const engine::Ref<engine::GameObject>& o, bool active) {
    if (o) o->setActive(active);
}

}  // namespace garden
