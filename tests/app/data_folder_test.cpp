/*
 * Checks that DataFolder::open creates a missing folder, reports one it cannot create, and falls
 * back to the user's data directory when given an empty path. Each test works below a temporary
 * root that the fixture creates empty and removes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/data_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

class DataFolderTest : public ::testing::Test {
protected:
    DataFolderTest() : root_(fs::temp_directory_path() / ("lookout-data-" + std::to_string(::getpid()))) {
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    ~DataFolderTest() override { fs::remove_all(root_); }
    fs::path root_;
};

TEST_F(DataFolderTest, AMissingFolderIsMadeWithItsParentsAndFilesAreNamedInsideIt) {
    std::string error;
    const auto data = DataFolder::open((root_ / "a" / "b").string(), error);
    ASSERT_TRUE(data) << error;
    EXPECT_TRUE(fs::is_directory(root_ / "a" / "b"));
    // Only the path is compared; the file itself does not exist.
    EXPECT_EQ(data->file("ThereIsNoSaveFileHere.json"), root_ / "a" / "b" / "ThereIsNoSaveFileHere.json");
}

TEST_F(DataFolderTest, AFileInTheWayIsRefusedWithTheReason) {
    std::ofstream(root_ / "taken") << "x";
    // The second path has a plain file as its parent, so creating parents fails too. The error
    // must contain the full path that was asked for.
    for (const fs::path& p : {root_ / "taken", root_ / "taken" / "below"}) {
        std::string error;
        EXPECT_FALSE(DataFolder::open(p.string(), error)) << p;
        EXPECT_NE(error.find(p.string()), std::string::npos) << error;
    }
}

TEST_F(DataFolderTest, WithoutADirectoryTheUsersDataFolderIsUsed) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer from getenv; afterwards `old` only tells
    // whether the variable was set.
    const std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", root_.c_str(), 1);
    std::string error;
    const auto data = DataFolder::open("", error);
    // Restored before the assertion, which leaves the test on failure and would otherwise pass the
    // changed variable on to later tests.
    if (old) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->path(), root_ / "lookout");
}

}  // namespace
}  // namespace app
