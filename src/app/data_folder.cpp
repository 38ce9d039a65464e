#include "app/data_folder.h"

#include <cstdlib>

#include "engine/core/log.h"

namespace app {
namespace {
std::filesystem::path defaultFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "lookout";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "lookout";
    return std::filesystem::current_path() / "lookout-data";
}
}  // namespace

std::optional<DataFolder> DataFolder::open(const std::string& dir, std::string& error) {
    std::filesystem::path p;
    std::error_code ec;
    try {
        p = dir.empty() ? defaultFolder() : std::filesystem::path(dir);
    } catch (const std::filesystem::filesystem_error& e) {
        error = e.what();
        return std::nullopt;
    }
    std::filesystem::create_directories(p, ec);
    if (ec || !std::filesystem::is_directory(p)) {
        error = "cannot use data folder '" + p.string() + "': " + (ec ? ec.message() : "not a folder");
        return std::nullopt;
    }
    return DataFolder(p);
}

void DataFolder::openLog() const { engine::openLogFile(file(kLogFile).string()); }

}  // namespace app
