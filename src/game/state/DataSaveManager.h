#pragma once
// Owns the root record and the save file "ThereIsNoSaveFileHere.json" in the data folder.
#include <filesystem>

#include "engine/core/component.h"
#include "engine/base/handle.h"
#include "engine/storage/storage_error.h"
#include "game/state/DataList.h"

namespace engine {
class Engine;
}

class DataSaveManager : public engine::Component {
public:
    // The manager that woke last; reads empty once that manager is gone.
    static inline engine::Ref<DataSaveManager> instance;

    DataList stageData;

    DataSaveManager() = default;

    // Registers this manager and reads the save file. The engine's wake then starts the platform services.
    void wake();

    void LoadData();
    void InitStageDataList();
    // Throws engine::StorageError when the write fails; the records keep their values either way, and the
    // save stays pending: the next save writes it, and so does the scene change at the latest.
    void SaveData();

    // Makes the stage's record hold the live stage state (its very arrays) and writes the file: despite
    // the name it is a save, not a read.
    void GetCurrentData(int index, StageState& live);
    void CleanData();
    void UnlcokAllStage();
    void UnlcokAllStageAndNoAds();

    static std::filesystem::path savePath();

    // Starts the platform services (ads, then login). The services layer, which sits above and owns them,
    // sets it as the program starts; left unset, a waking manager starts nothing.
    static inline void (*startPlatformServices)(engine::Engine&) = nullptr;

protected:
    // The platform services come up only on a manager that lives on a scene object. While the run lasts
    // its records in memory are the truth: a manager that wakes after a failed save takes them over from the
    // one before instead of reading the file.
    void onWake() override {
        if (!adoptUnsavedRecords()) wake();
        initPlatformServices();
    }
    void onDestroy() override { handOverUnsavedRecords(); }

private:
    bool adoptUnsavedRecords();
    void handOverUnsavedRecords();
    void ResetStageKeepAds(int c, int t);
    void unlockAll(bool withAds);
    void removeStaleTempFiles();
    void useFirstRunRecords();
    void initPlatformServices();

    bool savePending_ = false;
};
