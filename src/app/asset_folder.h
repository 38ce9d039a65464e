#pragma once
// The folder the game's data is read from, chosen once at start-up: --assets, else an installed tree's
// share/lookout/assets beside the program, else the source tree the program was built from.
#include <filesystem>
#include <optional>
#include <string>

namespace app {

// A folder qualifies when it holds the build list of scenes. A non-empty `requested` is that folder or
// nothing; otherwise the installed folder relative to `programDir`, then `builtIn`. Nothing, with the reason
// in `error`, when no folder qualifies.
std::optional<std::filesystem::path> findAssetFolder(const std::string& requested,
                                                     const std::filesystem::path& programDir,
                                                     const std::filesystem::path& builtIn, std::string& error);

// The folder of the running program; empty when it cannot be told.
std::filesystem::path programFolder();

}  // namespace app
