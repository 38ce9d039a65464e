#include "game/state/DataSaveManager.h"

#include <optional>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/storage_error.h"
#include "engine/storage/text_file.h"
#include "game/state/Stages.h"
#include "game/state/SaveFileJson.h"

namespace {

constexpr int stageCount = stages::kCount;
// Builds before stage 12 existed wrote this many records; fewer means the file is not ours.
constexpr int oldBuildStageCount = stages::kGarden;

void unlockWithAds(StageData& record) {
    record.isUnlock = true;
    record.isPlayedAds = true;
}

// The records of a scene whose manager could not write them, kept by the engine for the next scene's manager.
struct UnsavedRecords {
    explicit UnsavedRecords(engine::Engine&) {}
    std::optional<DataList> root;
};

}  // namespace

std::filesystem::path DataSaveManager::savePath() {
    return engine::dataFolder() / "ThereIsNoSaveFileHere.json";
}

void DataSaveManager::wake() {
    instance = engine::Ref<DataSaveManager>(this);
    removeStaleTempFiles();
    LoadData();
}

void DataSaveManager::initPlatformServices() {
    if (startPlatformServices) startPlatformServices(engine());
}

// Saves cut off by a kill leave their temporary files behind; no save runs yet while the manager wakes.
void DataSaveManager::removeStaleTempFiles() {
    try {
        int removed = engine::removeStaleTempFiles(savePath());
        if (removed > 0) engine::log().info("save file: removed {} temporary file(s) of unfinished saves", removed);
    } catch (const engine::StorageError&) {
        // No data folder: LoadData says so.
    }
}

void DataSaveManager::LoadData() {
    std::filesystem::path path;
    try {
        path = savePath();
    } catch (const engine::StorageError& e) {
        engine::log().error("save file: {}; starting from first-run records", e.what());
        return useFirstRunRecords();
    }
    std::error_code ec;
    if (!std::filesystem::exists(path, ec) && !ec) return useFirstRunRecords();

    DataList loaded;
    try {
        loaded = parseSaveFileText(engine::readTextFile(path));
        if (loaded.dataList.size() < static_cast<std::size_t>(oldBuildStageCount))
            throw SaveFormatError("it holds " + std::to_string(loaded.dataList.size()) + " stage records");
    } catch (const std::exception& e) {
        // StorageError or SaveFormatError: keep the player's file for inspection, never overwrite it.
        try {
            auto aside = engine::moveAside(path, "bad");
            engine::log().error("save file {} is unusable ({}); kept it as {} and started from first-run records",
                          path.string(), e.what(), aside.string());
        } catch (const engine::StorageError& moveError) {
            engine::log().error("save file {} is unusable ({}) and could not be kept aside ({}); "
                          "started from first-run records", path.string(), e.what(), moveError.what());
        }
        return useFirstRunRecords();
    }
    stageData = std::move(loaded);
    if (stageData.dataList.size() >= static_cast<std::size_t>(stageCount)) return;

    engine::log().info("save file has {} stage records; adding stage 12 and writing it", stageData.dataList.size());
    stageData.dataList.emplace_back();
    unlockWithAds(stageData.dataList.back());
    try {
        SaveData();
    } catch (const engine::StorageError&) {
        // Already logged. The upgraded records are in memory and go out with the next save; the wake
        // must still reach the platform services.
    }
}

void DataSaveManager::useFirstRunRecords() {
    stageData = DataList{};
    InitStageDataList();
}

void DataSaveManager::InitStageDataList() {
    for (int i = 0; i < stageCount; ++i) stageData.dataList.emplace_back();
    for (int stage : stages::kOpenFromStart) unlockWithAds(stageData.dataList[stage]);
}

void DataSaveManager::SaveData() {
    std::string text = saveFileText(stageData);
    try {
        engine::writeTextFileAtomic(savePath(), text);
    } catch (const engine::StorageError& e) {
        savePending_ = true;
        engine::log().error("save file not written: {}", e.what());
        throw;
    }
    savePending_ = false;
}

// Before its scene goes, the manager writes what it could not; if that fails too, the next manager gets it.
void DataSaveManager::handOverUnsavedRecords() {
    if (!savePending_) return;
    try {
        SaveData();
        engine::log().info("save file: the pending save was written as the scene closed");
        return;
    } catch (const engine::StorageError&) {
        // Logged; the records go on to the next scene's manager.
    }
    engine().service<UnsavedRecords>().root = std::move(stageData);
    savePending_ = false;
}

bool DataSaveManager::adoptUnsavedRecords() {
    std::optional<DataList>& carried = engine().service<UnsavedRecords>().root;
    if (!carried) return false;
    instance = engine::Ref<DataSaveManager>(this);
    stageData = std::move(*carried);
    carried.reset();
    engine::log().warn("save file: kept the progress of the last scene, which is not written yet, over the file");
    try {
        SaveData();
    } catch (const engine::StorageError&) {
        // Logged; still pending, so the next save or scene change tries again.
    }
    return true;
}

void DataSaveManager::GetCurrentData(int index, StageState& live) {
    if (index < 0 || index >= static_cast<int>(stageData.dataList.size()))
        throw std::out_of_range("no stage record " + std::to_string(index));
    StageData& record = stageData.dataList[static_cast<std::size_t>(index)];
    live.isPlay = true;
    // The arrays shared, not copied: from here on a flag set in the live state is already in the record.
    static_cast<StageState&>(record) = live;
    SaveData();
}

void DataSaveManager::ResetStageKeepAds(int c, int t) {
    auto& records = stageData.dataList;
    if (c >= static_cast<int>(records.size()) || t >= static_cast<int>(records.size())) {
        engine::log().error("cleaning: no stage record {} or {} among {}", c, t, records.size());
        return;
    }
    if (!records[c].isUnlock) return;
    bool ads = records[t].isPlayedAds;
    records[t] = StageData{};
    records[t].isPlayedAds = ads;
    records[t].isUnlock = true;
    records[t].isPlay = false;
}

void DataSaveManager::CleanData() {
    for (int i = 0; i < static_cast<int>(stageData.dataList.size()); ++i) ResetStageKeepAds(i, i);
    for (const stages::Unlock& u : stages::kUnlockGraph)
        if (stages::opensSideStage(u)) ResetStageKeepAds(u.cleared, u.opens);
    auto& records = stageData.dataList;
    if (records.size() >= static_cast<std::size_t>(stageCount) && records[0].isUnlock) {
        records[stages::kGarden] = StageData{};
        unlockWithAds(records[stages::kGarden]);
    }
    stageData.plantGrowState = DataList{}.plantGrowState;
    SaveData();
}

void DataSaveManager::unlockAll(bool withAds) {
    for (StageData& record : stageData.dataList) {
        record = StageData{};
        record.isUnlock = true;
        record.isPlayedAds = withAds;
    }
    SaveData();
}

void DataSaveManager::UnlcokAllStage() { unlockAll(false); }

void DataSaveManager::UnlcokAllStageAndNoAds() { unlockAll(true); }

ENGINE_REGISTER(DataSaveManager) {}
