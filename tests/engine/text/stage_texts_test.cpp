/*
 * Loads small JSON files through StringTable::loadFile and checks which gaps are refused. The
 * fixture points the asset root at a temporary directory, put() writes a file into its Texts
 * folder, and the load then names that file relative to the root. Refusals have to arrive as a
 * LoadError whose message helps the writer find the gap.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/assets.h"
#include "engine/core/registry.h"
#include "engine/text/string_table.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

class StageTextsTest : public ::testing::Test {
protected:
    StageTextsTest() : dir_(testing_support::makeTempDir("lookout-texts")) {
        std::filesystem::create_directories(dir_ / "Texts");
        Assets::setRoot(dir_.string());
    }
    // The asset root is static and outlives the test, so it goes back to the real assets before
    // the directory is deleted.
    ~StageTextsTest() override {
        Assets::setRoot(LOOKOUT_ASSET_DIR);
        std::filesystem::remove_all(dir_);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // load reads it. Opening truncates, which lets the table reuse one file name.
    void put(const std::string& name, const std::string& text) const { std::ofstream(dir_ / "Texts" / name) << text; }
    std::filesystem::path dir_;
};

constexpr const char* kTitle = R"("title": {"CN": "a", "EN": "b", "JP": "c", "TC": "d"})";

// A stage's texts file with a gap is a load error naming the file and the key; other texts files may
// leave a language out.
TEST_F(StageTextsTest, AGapInAStageTextsFileIsALoadErrorNamingTheKey) {
    struct Case {
        const char* what;
        std::string body;  // after "stage": 7
        std::vector<std::string> mentions;
    };
    const std::vector<Case> cases = {
        {"a language missing", std::string(kTitle) + R"(, "targets": {"cup": {"found": {"CN": "a", "EN": "b", "TC": "d"}}})",
         {"\"targets.cup.found\"", "no JP text"}},
        {"a list where a text belongs",
         std::string(kTitle) + R"(, "targets": {"cup": {"found": {"CN": ["a"], "EN": "b", "JP": "c", "TC": "d"}}})",
         {"\"targets.cup.found.CN\"", "should be a text but is array"}},
        {"a list for a whole text", std::string(kTitle) + R"(, "targets": {"cup": {"found": ["a", "b"]}})",
         {"\"targets.cup.found\"", "array"}},
        {"the title missing", R"("targets": {})", {"\"title\" is missing"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put("stage07.json", std::string(R"({"stage": 7, )") + c.body + "}");
        try {
            StringTable::loadFile("Texts/stage07.json");
            // A non-fatal failure, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const LoadError& e) {
            // Matching fragments rather than the whole message leaves the wording around them free
            // to change.
            const std::string msg = e.what();
            EXPECT_NE(msg.find("stage07.json"), std::string::npos) << msg;
            for (const std::string& m : c.mentions) EXPECT_NE(msg.find(m), std::string::npos) << msg;
        }
    }
    // The body is complete here; the sole mismatch is 8 in the file name against 7 inside.
    put("stage08.json", std::string(R"({"stage": 7, )") + kTitle + "}");
    EXPECT_THROW(StringTable::loadFile("Texts/stage08.json"), LoadError) << "the number of another stage";
    put("stage09.json", std::string(R"({"stage": 9, )") + kTitle + "}");
    EXPECT_NO_THROW(StringTable::loadFile("Texts/stage09.json"));
    put("ui.json", R"({"menu": {"start": {"CN": "a", "EN": "b"}}})");
    EXPECT_NO_THROW(StringTable::loadFile("Texts/ui.json"));
}

}  // namespace
}  // namespace engine
