#pragma once
// A new, empty folder for one test; the caller removes it. The name is made unique by mkdtemp, so the same
// test run by two suites at once (two build folders, two checkouts) never shares or deletes the other's files.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace testing_support {

inline std::filesystem::path makeTempDir(const std::string& prefix) {
    std::string name = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder " + name);
    return name;
}

}  // namespace testing_support
