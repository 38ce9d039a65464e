// Any bytes as the save file: the wake must never crash, and the game must be able to save afterwards.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/storage/data_folder.h"
#include "engine/storage/text_file.h"
#include "game/state/DataSaveManager.h"
#include "scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path folder = [] {
        static const ScratchFolder scratch;
        engine::setDataFolder(scratch.path());
        return scratch.path();
    }();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::writeTextFileAtomic(DataSaveManager::savePath(), std::string(reinterpret_cast<const char*>(data), size));

    DataSaveManager manager;
    manager.wake();
    if (manager.stageData.dataList.size() < 13) std::abort();  // every stage must have its record after a wake
    manager.SaveData();
    return 0;
}
