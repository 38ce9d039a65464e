/*
 * Tests candidate folders in a fixed order and returns the first that holds Scenes/build.json. A
 * requested folder ends the search either way, so a mistyped path is reported and not silently
 * replaced by another folder.
 */
#include "app/asset_folder.h"

namespace app {
namespace {
namespace fs = std::filesystem;

bool holdsBuildList(const fs::path& folder) {
    // With an error_code, a missing or unreadable path counts as no and does not throw.
    std::error_code ec;
    return fs::is_regular_file(folder / "Scenes" / "build.json", ec);
}
}  // namespace

std::optional<fs::path> findAssetFolder(const std::string& requested, const fs::path& programDir,
                                        const fs::path& builtIn, std::string& error) {
    if (!requested.empty()) {
        if (holdsBuildList(requested)) return fs::path(requested);
        error = "'" + requested + "' is not an asset folder (no Scenes/build.json in it)";
        return std::nullopt;
    }
    if (!programDir.empty()) {
        const fs::path installed = (programDir / LOOKOUT_INSTALLED_ASSETS).lexically_normal();
        if (holdsBuildList(installed)) return installed;
    }
    if (holdsBuildList(builtIn)) return builtIn;
    error = "no asset folder beside the program nor at '" + builtIn.string() + "' (--assets names one)";
    return std::nullopt;
}

fs::path programFolder() {
    std::error_code ec;
    // When the link cannot be read, the empty result makes findAssetFolder skip the installed
    // candidate.
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : program.parent_path();
}

}  // namespace app
