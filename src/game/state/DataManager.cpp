#include "game/state/DataManager.h"

#include <cmath>
#include <type_traits>

#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/base/log.h"
#include "engine/storage/storage_error.h"
#include "game/state/Stages.h"
#include "game/state/DataSaveManager.h"
#include "game/state/SceneData.h"
#include "game/state/SharedArrayCodec.h"
#include "game/state/SaveFields.h"

namespace {

template <class M>
struct MemberOwnerOf;
template <class C, class U>
struct MemberOwnerOf<U C::*> {
    using type = C;
};
template <class M>
using MemberOwner = typename MemberOwnerOf<M>::type;

template <class Part>
Part* partOn(const engine::Ref<engine::GameObject>& o) {
    return o ? o->getComponent<Part>() : nullptr;
}

}  // namespace

float DataManager::growPercent(int current, int max) {
    const float ratio = static_cast<float>(current) / static_cast<float>(max) * 100.0f;
    return std::nearbyint(ratio * 100.0f) / 100.0f;  // the default rounding mode is to nearest, ties to even
}

// The story the start will show gets its pictures while the stage waits to go live.
void DataManager::onSceneRead() {
    const auto* registry = getComponent<SceneData>();
    const DataSaveManager* saves = DataSaveManager::instance.get();
    engine::Scene* scene = gameObject().scene();
    if (!storyObject || !registry || !saves || !scene) return;
    const auto& records = saves->stageData.dataList;
    if (registry->index >= 0 && static_cast<std::size_t>(registry->index) < records.size() &&
        opensWithStory(records[static_cast<std::size_t>(registry->index)]))
        scene->showSoon(*storyObject);
}

void DataManager::onStart() {
    instance = engine::Ref<DataManager>(this);
    SceneData& registry = SceneData::instance.expect("DataManager: the scene registry");
    DataSaveManager& saves = DataSaveManager::instance.expect("DataManager: the save-file manager");
    SceneIndex = registry.index;
    StageData& record = saves.stageData.dataList.at(static_cast<std::size_t>(SceneIndex));
    isUnlock = record.isUnlock;

    forEachListedArray([](auto& array, std::size_t length, const char*) {
        array = std::remove_cvref_t<decltype(array)>(length);
    });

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
                saves.GetCurrentData(SceneIndex, *this);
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
    if (restored && StageJudge::current) StageJudge::current->CheckRestoredFinish();
}

void DataManager::restoreFromRecord() {
    SceneData& registry = SceneData::instance.expect("DataManager: the scene registry");
    StageData& record = DataSaveManager::instance.expect("DataManager: the save-file manager")
                             .stageData.dataList.at(static_cast<std::size_t>(SceneIndex));
    static_cast<StageState&>(*this) = record;  // the arrays shared, not copied
    fitRestoredArrays();

    auto hideTaken = [](const BaseSceneData::ObjectList& list, const SharedArray<bool>& taken) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (taken[i] && list[i]) list[i]->setActive(false);
    };
    hideTaken(registry.onlyPartItem, onlyHavePart);
    hideTaken(registry.targetItem, haveTarget);
    hideTaken(registry.actionItem, haveAction);
    for (std::size_t i = 0; i < registry.actionObject.size(); ++i)
        if (haveUsingObject[i])
            if (auto* o = partOn<SavedDoneItem>(registry.actionObject[i])) o->restoreDone();
    if (storyObject) engine().destroy(*storyObject);
}

// A save written by another version of the scene may not match its lists: fit it, and find each full bag
// slot's icon again from the tool that fills that slot.
void DataManager::fitRestoredArrays() {
    SceneData& registry = SceneData::instance.expect("DataManager: the scene registry");
    const int s = SceneIndex;
    // Fitted in place, so that the record keeps sharing each array.
    forEachListedArray([s](auto& saved, std::size_t length, const char* name) {
        if (saved.size() == length) return;
        engine::log().warn("stage {}: saved {} has {} entries, the scene lists {}; fitted", s, name, saved.size(),
                           length);
        saved.resize(length);
    });
    for (std::size_t i = 0; i < bagSlotFull.size(); ++i) {
        if (!bagSlotFull[i]) continue;
        const auto* tool = partOn<BagTool>(registry.actionItem[i]);
        if (!tool || tool->bagIcon() == bagSlotItem[i]) continue;
        engine::log().warn("stage {}: bag slot {} held icon '{}'; using its tool's icon '{}'", s, i,
                           bagSlotItem[i].path(), tool->bagIcon().path());
        bagSlotItem[i] = tool->bagIcon();
    }
}

template <class F>
void DataManager::forEachListedArray(F&& f) {
    const SceneData& registry = SceneData::instance.expect("DataManager: the scene registry");
    const std::size_t tools = registry.actionItem.size();  // the bag has a slot per tool
    f(onlyHavePart, registry.onlyPartItem.size(), "onlyHavePart");
    f(havePart, registry.havePartItem.size(), "havePart");
    f(haveTarget, registry.targetItem.size(), "haveTarget");
    f(haveAction, tools, "haveAction");
    f(haveUsingObject, registry.actionObject.size(), "haveUsingObject");
    f(bagSlotFull, tools, "bagSlotFull");
    f(bagSlotItem, tools, "bagSlotItem");
    f(isUsingItem, tools, "isUsingItem");
    f(actionItemName, tools, "actionItemName");
}

void DataManager::AssignIndexForItem() {
    SceneData& registry = SceneData::instance.expect("DataManager: the scene registry");
    for (const auto* list : {&registry.onlyPartItem, &registry.havePartItem, &registry.targetItem,
                             &registry.actionItem, &registry.actionObject})
        for (std::size_t i = 0; i < list->size(); ++i)
            if (RegistryItem* item = partOn<RegistryItem>((*list)[i])) item->takeRegistrySlot(static_cast<int>(i));
}

void DataManager::setUpGarden() {
    GrowingGarden* garden = GrowingGarden::current.get();
    if (!garden) return engine::log().error("stage 12 has no GardenStateController; the garden keeps its look");
    garden->showGrowth(growPercent(currentPart, maxPart));
}

ENGINE_REGISTER(DataManager) {
    type.field("storyObject", &DataManager::storyObject)
        .field("UITarget", &DataManager::UITarget)
        .field("SceneIndex", &DataManager::SceneIndex)
        .field("maxPart", &DataManager::maxPart);
    // The stage state under the keys of the save file.
    forEachStageField([&type](const char* key, auto member) {
        if constexpr (std::is_base_of_v<MemberOwner<decltype(member)>, DataManager>) type.field(key, member);
    });
}
