/*
 * Checks in which order findAssetFolder tries its candidates, which folders it refuses, and that
 * programFolder finds the running binary. The fixture builds small folder trees under the
 * temporary directory and removes them afterwards. Each table test passes a requested folder, a
 * program folder and a built-in folder, then compares the result or the error text.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/asset_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// An installed tree (bin/ beside share/lookout/assets), a build's source tree, and a folder without a build list.
class AssetFolderTest : public ::testing::Test {
protected:
    // The process id keeps test programs running at the same time apart, and remove_all clears
    // what an earlier run with the same id may have left. root_ is set before the body, so
    // installed() and source() can be used in it.
    AssetFolderTest() : root_(fs::temp_directory_path() / ("lookout-assets-" + std::to_string(::getpid()))) {
        fs::remove_all(root_);
        for (const fs::path& assets : {installed(), source()}) {
            fs::create_directories(assets / "Scenes");
            // The build list is what makes a folder count as an asset folder here; an empty JSON
            // array is enough.
            std::ofstream(assets / "Scenes" / "build.json") << "[]";
        }
        fs::create_directories(root_ / "prefix" / "bin");
        // No share folder is made beside this bin, so a lookup from here has to fall through to
        // the built-in folder.
        fs::create_directories(root_ / "moved" / "bin");
        fs::create_directories(root_ / "empty");
    }
    ~AssetFolderTest() override { fs::remove_all(root_); }
    fs::path installed() const { return root_ / "prefix" / "share" / "lookout" / "assets"; }
    fs::path source() const { return root_ / "src" / "assets"; }

    fs::path root_;
};

// An empty `requested` means no folder was asked for. From prefix/bin the search then ends at
// prefix/share/lookout/assets, and from moved/bin or an unknown program folder at src/assets.
TEST_F(AssetFolderTest, TheRequestedFolderComesFirstThenTheInstalledTreeThenTheSourceTree) {
    const struct {
        const char* what;
        std::string requested;
        fs::path programDir;
        fs::path expected;
    } cases[] = {
        {"--assets wins over the installed tree", source().string(), root_ / "prefix" / "bin", source()},
        {"installed", "", root_ / "prefix" / "bin", installed()},
        {"a build folder", "", root_ / "moved" / "bin", source()},
        {"program folder unknown", "", fs::path(), source()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const auto found = findAssetFolder(c.requested, c.programDir, source(), error);
        // Must be an ASSERT: the next line dereferences the result.
        ASSERT_TRUE(found) << error;
        EXPECT_EQ(*found, c.expected);
    }
}

// The first two cases pass a valid built-in folder, proving that a bad request is refused and not
// quietly replaced by it. In the third, nothing is requested, so the error has to name the
// built-in folder.
TEST_F(AssetFolderTest, AFolderWithoutTheBuildListIsRefusedWithItsName) {
    const struct {
        const char* what;
        std::string requested;
        fs::path builtIn;
        std::string named;
    } cases[] = {
        {"requested without a build list", (root_ / "empty").string(), source(), (root_ / "empty").string()},
        {"requested and missing", (root_ / "none").string(), source(), (root_ / "none").string()},
        {"nothing beside the program nor built in", "", root_ / "empty", (root_ / "empty").string()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(findAssetFolder(c.requested, root_ / "moved" / "bin", c.builtIn, error));
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}

TEST(ProgramFolderTest, IsTheFolderOfTheRunningTestProgram) {
    const fs::path dir = programFolder();
    // With an empty folder the next check would look in the working directory and could pass by
    // accident.
    ASSERT_FALSE(dir.empty());
    // Relies on the test binary being named lookout_tests; renaming the target breaks this check.
    EXPECT_TRUE(fs::is_regular_file(dir / "lookout_tests"));
}

}  // namespace
}  // namespace app
