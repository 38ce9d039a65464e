#pragma once
// The one folder a run writes to: the save file and the log. Chosen once at start-up (--data-dir, else the
// user's data folder) and handed to whatever writes there, so nothing else decides on a path of its own.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace app {

class DataFolder {
public:
    static constexpr std::string_view kLogFile = "lookout.log";


    // Creates the folder when missing. An empty `dir` means $XDG_DATA_HOME/lookout, else
    // ~/.local/share/lookout. Nothing, with the reason in `error`, when it cannot be made.
    static std::optional<DataFolder> open(const std::string& dir, std::string& error);

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path file(std::string_view name) const { return path_ / name; }
    // Sends the engine log to "lookout.log" in this folder as well as to stderr.
    void openLog() const;

private:
    explicit DataFolder(std::filesystem::path path) : path_(std::move(path)) {}
    std::filesystem::path path_;
};

}  // namespace app
