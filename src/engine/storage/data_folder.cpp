/*
 * Chooses the data folder and creates it when asked for. The path is worked out anew on each call,
 * so a changed override or environment takes effect the next time.
 */
#include "engine/storage/data_folder.h"

#include <cstdlib>
#include <system_error>

#include "engine/storage/storage_error.h"

namespace engine {
namespace {

std::filesystem::path& overrideFolder() {
    static std::filesystem::path folder;
    return folder;
}

}  // namespace

void setDataFolder(std::filesystem::path folder) { overrideFolder() = std::move(folder); }

std::filesystem::path defaultDataFolder() {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset, here and for HOME.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "lookout";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw StorageError("no data folder: neither XDG_DATA_HOME nor HOME is set");
    return std::filesystem::path(home) / ".local" / "share" / "lookout";
}

std::filesystem::path dataFolder() {
    // The default is computed only without an override, so an overridden folder works even when
    // neither environment variable is set.
    std::filesystem::path folder = overrideFolder().empty() ? defaultDataFolder() : overrideFolder();
    std::error_code ec;
    // A folder that already exists is no error, so repeated calls succeed.
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder))
        throw StorageError("cannot create the data folder " + folder.string() + ": " +
                           (ec ? ec.message() : "a file of that name is in the way"));
    return folder;
}

}  // namespace engine
