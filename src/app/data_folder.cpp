#include "app/data_folder.h"

#include "engine/base/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/storage_error.h"

namespace app {

std::optional<DataFolder> DataFolder::open(const std::string& dir, std::string& error) {
    // The storage module owns the folder rule; this hands it the choice and makes sure it can be used.
    engine::setDataFolder(dir);
    try {
        return DataFolder(engine::dataFolder());
    } catch (const engine::StorageError& e) {
        error = e.what();
        engine::setDataFolder({});
        return std::nullopt;
    }
}

void DataFolder::openLog() const { engine::openLogFile(file(kLogFile).string()); }

}  // namespace app
