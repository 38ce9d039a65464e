#include "game/state/DataManager.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/base/log.h"
#include "engine/storage/storage_error.h"
#include "game/play/BaseClickItem.h"
#include "game/play/Click_ActionItem.h"
#include "game/play/GameManager.h"
#include "game/state/Stages.h"
#include "game/puzzles/Click_ActionObject.h"
#include "game/puzzles/garden/GardenStateController.h"
#include "game/state/DataSaveManager.h"
#include "game/state/SceneData.h"
#include "game/state/SharedArrayCodec.h"
#include "game/state/StageArrays.h"
#include "game/ui/Target.h"

namespace {

template <class T>
SharedArray<T> freshArray(std::size_t n) {
    return SharedArray<T>(n, T{});
}

// A saved array is fitted to its registry list in place, so that the record keeps sharing it.
template <class T>
void fit(SharedArray<T>& saved, std::size_t n, const char* name, int stage) {
    if (saved.size() == n) return;
    engine::log().warn("stage {}: saved {} has {} entries, the scene lists {}; fitted", stage, name, saved.size(), n);
    saved.resize(n);
}

BaseClickItem* itemOf(const engine::Ref<engine::GameObject>& o) {
    return o ? o->getComponent<BaseClickItem>() : nullptr;
}

}  // namespace

float DataManager::growPercent(int current, int max) {
    const float ratio = static_cast<float>(current) / static_cast<float>(max) * 100.0f;
    return std::nearbyint(ratio * 100.0f) / 100.0f;  // the default rounding mode is to nearest, ties to even
}

void DataManager::onStart() {
    instance = engine::Ref<DataManager>(this);
    SceneData& registry = SceneData::instance.expect("DataManager: the scene registry");
    DataSaveManager& saves = DataSaveManager::instance.expect("DataManager: the save-file manager");
    SceneIndex = registry.index;
    StageData& record = saves.stageData.dataList.at(static_cast<std::size_t>(SceneIndex));
    isUnlock = record.isUnlock;

    onlyHavePart = freshArray<bool>(registry.onlyPartItem.size());
    havePart = freshArray<bool>(registry.havePartItem.size());
    haveTarget = freshArray<bool>(registry.targetItem.size());
    haveAction = freshArray<bool>(registry.actionItem.size());
    haveUsingObject = freshArray<bool>(registry.actionObject.size());
    bagSlotFull = freshArray<bool>(haveAction.size());
    bagSlotItem = freshArray<engine::AssetRef<engine::Template>>(haveAction.size());
    isUsingItem = freshArray<bool>(haveAction.size());
    actionItemName = freshArray<std::string>(haveAction.size());

    maxPart = static_cast<int>(havePart.size() + onlyHavePart.size());
    currentPart = 0;
    maxPart += stages::rulesOf(SceneIndex).extraParts;

    AssignIndexForItem();

    bool restored = false;
    if (!record.isFinish) {
        if (record.isPlay) {
            restoreFromRecord();
            restored = true;
        } else {
            try {
                saves.GetCurrentData(SceneIndex);
            } catch (const engine::StorageError& e) {
                // The record holds the state; the next save that works writes it. The stage still sets up.
                engine::log().error("stage {}: the first save failed, setting up anyway: {}", SceneIndex, e.what());
            }
            if (storyObject) storyObject->setActive(true);
        }
        if (stages::rulesOf(registry.index).garden) setUpGarden();
    }
    if (UITarget) UITarget->InitTargetInfo();
    // A clear whose save was lost (the app closed while saves failed, or a build that lost it) is found
    // again here; a run left before its end stays unplayed.
    if (restored && GameManager::Instance) GameManager::Instance->CheckRestoredFinish();
}

void DataManager::restoreFromRecord() {
    SceneData& registry = SceneData::instance.expect("DataManager: the scene registry");
    StageData& record = DataSaveManager::instance.expect("DataManager: the save-file manager")
                             .stageData.dataList.at(static_cast<std::size_t>(SceneIndex));
    isFinish = record.isFinish;
    isUnlock = record.isUnlock;
    isPlay = record.isPlay;
    forEachStageArray(*this, record, [](auto& liveArray, auto& recordArray) { liveArray = recordArray; });
    currentPart = record.currentPart;
    fitRestoredArrays();

    auto hideTaken = [](const BaseSceneData::ObjectList& list, const SharedArray<bool>& taken) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (taken[i] && list[i]) list[i]->setActive(false);
    };
    hideTaken(registry.onlyPartItem, onlyHavePart);
    hideTaken(registry.targetItem, haveTarget);
    hideTaken(registry.actionItem, haveAction);
    for (std::size_t i = 0; i < registry.actionObject.size(); ++i) {
        if (!haveUsingObject[i] || !registry.actionObject[i]) continue;
        if (auto* o = registry.actionObject[i]->getComponent<Click_ActionObject>()) {
            o->isDone = true;
            o->LoadIsDoneEvent.invoke();
        }
    }
    if (storyObject) engine().destroy(*storyObject);
}

// A save written by another version of the scene may not match its lists: fit it, and find each full bag
// slot's icon again from the tool that fills that slot.
void DataManager::fitRestoredArrays() {
    SceneData& registry = SceneData::instance.expect("DataManager: the scene registry");
    const int s = SceneIndex;
    fit(onlyHavePart, registry.onlyPartItem.size(), "onlyHavePart", s);
    fit(havePart, registry.havePartItem.size(), "havePart", s);
    fit(haveTarget, registry.targetItem.size(), "haveTarget", s);
    fit(haveAction, registry.actionItem.size(), "haveAction", s);
    fit(haveUsingObject, registry.actionObject.size(), "haveUsingObject", s);
    fit(bagSlotFull, haveAction.size(), "bagSlotFull", s);
    fit(bagSlotItem, haveAction.size(), "bagSlotItem", s);
    fit(isUsingItem, haveAction.size(), "isUsingItem", s);
    fit(actionItemName, haveAction.size(), "actionItemName", s);
    for (std::size_t i = 0; i < bagSlotFull.size(); ++i) {
        if (!bagSlotFull[i]) continue;
        const auto* tool = registry.actionItem[i] ? registry.actionItem[i]->getComponent<Click_ActionItem>() : nullptr;
        if (!tool || tool->icon == bagSlotItem[i]) continue;
        engine::log().warn("stage {}: bag slot {} held icon '{}'; using its tool's icon '{}'", s, i,
                           bagSlotItem[i].path(), tool->icon.path());
        bagSlotItem[i] = tool->icon;
    }
}

void DataManager::AssignIndexForItem() {
    SceneData& registry = SceneData::instance.expect("DataManager: the scene registry");
    for (const auto* list : {&registry.onlyPartItem, &registry.havePartItem, &registry.targetItem,
                             &registry.actionItem, &registry.actionObject})
        for (std::size_t i = 0; i < list->size(); ++i)
            if (BaseClickItem* item = itemOf((*list)[i])) item->index = static_cast<int>(i);
}

void DataManager::setUpGarden() {
    GardenStateController* garden = GardenStateController::instance.get();
    if (!garden) return engine::log().error("stage 12 has no GardenStateController; the garden keeps its look");
    garden->InitGrowPlantState();
    garden->currentGrow = growPercent(currentPart, maxPart);
    garden->CheckFlowerState(garden->currentGrow);
}

ENGINE_REGISTER(DataManager) {
    type.field("storyObject", &DataManager::storyObject)
        .field("UITarget", &DataManager::UITarget)
        .field("SceneIndex", &DataManager::SceneIndex)
        .field("isFinish", &DataManager::isFinish)
        .field("isUnlock", &DataManager::isUnlock)
        .field("isPlay", &DataManager::isPlay)
        .field("bagSlotFull", &DataManager::bagSlotFull)
        .field("bagSlotItem", &DataManager::bagSlotItem)
        .field("isUsingItem", &DataManager::isUsingItem)
        .field("actionItemName", &DataManager::actionItemName)
        .field("onlyHavePart", &DataManager::onlyHavePart)
        .field("havePart", &DataManager::havePart)
        .field("haveTarget", &DataManager::haveTarget)
        .field("haveAction", &DataManager::haveAction)
        .field("haveUsingObject", &DataManager::haveUsingObject)
        .field("maxPart", &DataManager::maxPart)
        .field("currentPart", &DataManager::currentPart);
}
