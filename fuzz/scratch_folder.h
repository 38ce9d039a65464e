#pragma once
// A temporary folder of one fuzz process (parallel jobs must not share files), removed when the process
// ends. Making one also silences the log: a line per refused input only slows the search.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/log.h"

class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "lookout-fuzz-XXXXXX").string();
        if (!::mkdtemp(name.data())) std::abort();
        path_ = name;
        engine::log().set_level(spdlog::level::off);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
