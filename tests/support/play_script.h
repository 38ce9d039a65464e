#pragma once
// The stages' play scripts (tests/scripts/clear-stageNN.txt): each plays its stage from a fresh save, as the
// command line's --script does.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <fmt/format.h>

namespace testing_support {

inline std::filesystem::path playScriptPath(int stage) {
    return std::filesystem::path(LOOKOUT_ASSET_DIR) / ".." / "tests" / "scripts" /
           fmt::format("clear-stage{:02}.txt", stage);
}

// The script's text, or "" when it is missing (callers assert it is not empty).
inline std::string readPlayScript(int stage) {
    std::ifstream in(playScriptPath(stage));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace testing_support
