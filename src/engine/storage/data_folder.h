#pragma once
// The app's persistent data folder: the save file and the log live here.
#include <filesystem>

namespace engine {

// Overrides the folder (the app's --data-dir). An empty path goes back to the platform default.
void setDataFolder(std::filesystem::path folder);

// $XDG_DATA_HOME/lookout, else ~/.local/share/lookout, unless overridden. Created on demand;
// throws StorageError when it cannot be found or created.
std::filesystem::path dataFolder();

// The platform default, from the environment as it is now; not created.
std::filesystem::path defaultDataFolder();

}  // namespace engine
