/*
 * Loads the real asset folder and fails on exceptions, logged warnings and missing pictures. The
 * scene tests drive the fixture's engine with `play`, while the template and picture tests read
 * files and need no scene. Most loops count what they visited and check the count at the end,
 * since a loop that found nothing would otherwise pass.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "content/content_flow_support.h"
#include "engine/base/json_text.h"
#include "engine/core/loader.h"
#include <fmt/format.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

namespace {

namespace fs = std::filesystem;

// Errors and warnings written while something loads and runs its first frames.
class LogCount {
public:
    // `previous_` is read from spdlog before the body installs the replacement, so the destructor
    // can put the old logger back. The sink drops anything below warn and keeps the last 32
    // messages.
    LogCount() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(32)), previous_(spdlog::default_logger()) {
        sink_->set_level(spdlog::level::warn);
        spdlog::set_default_logger(std::make_shared<spdlog::logger>("content", sink_));
    }
    ~LogCount() { spdlog::set_default_logger(previous_); }
    std::vector<std::string> lines() const { return sink_->last_formatted(); }

private:
    // Shared with the installed logger, so `lines()` can read what that logger wrote.
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
    std::shared_ptr<spdlog::logger> previous_;
};

using AssetsLoadTest = ContentFlowTest;

TEST_F(AssetsLoadTest, EverySceneOfTheBuildListLoadsAndRunsWithoutAWarning) {
    const engine::Json build = engine::readJsonFile(std::string(LOOKOUT_ASSET_DIR) + "/Scenes/build.json");
    int loaded = 0;
    for (int n = 0; n < static_cast<int>(build.size()); ++n) {
        // A null entry still takes up its number, so the entries after it keep theirs.
        if (build[static_cast<size_t>(n)].is_null()) continue;
        // Made afresh for each scene and before loading it, so a warning is charged to the scene
        // that wrote it.
        LogCount log;
        EXPECT_NO_THROW({
            eng.loadSceneNow(n);
            play("frames 10\n");
        }) << build[static_cast<size_t>(n)];
        EXPECT_EQ(log.lines(), std::vector<std::string>{}) << build[static_cast<size_t>(n)];
        ++loaded;
    }
    EXPECT_GE(loaded, 4);  // the title, stages 0 and 1, the demo
}

// The title and every stage (build numbers 0 to 13) take a screenshot into the data folder on H.
TEST_F(AssetsLoadTest, TheScreenshotKeyWorksOnTheTitleAndInEveryStage) {
    for (int n = 0; n <= 13; ++n) {
        SCOPED_TRACE(n);
        eng.loadSceneNow(n);
        play("frames 2\nkey H\n");
        const fs::path shot = dir_ / "sc.png";
        EXPECT_TRUE(fs::is_regular_file(shot));
        // Without this, the picture from one scene would satisfy the check for the next.
        fs::remove(shot);
    }
}

TEST_F(AssetsLoadTest, EveryTemplateLoads) {
    const fs::path prefabs = fs::path(LOOKOUT_ASSET_DIR) / "Prefabs";
    int seen = 0;
    for (const auto& e : fs::recursive_directory_iterator(prefabs)) {
        if (e.path().extension() != ".json") continue;
        // Template names are relative to the asset root, without extension and with forward
        // slashes: Prefabs/UI/PassStage.json becomes Prefabs/UI/PassStage.
        std::string rel = fs::relative(e.path(), LOOKOUT_ASSET_DIR).replace_extension().generic_string();
        EXPECT_NO_THROW(engine::Assets::loadTemplate(rel)) << rel;
        ++seen;
    }
    EXPECT_GT(seen, 0);
}

// A stage that exists shows its own picture on the clear panel and its own thumbnail on the stage choice.
TEST_F(AssetsLoadTest, EveryStageThatExistsHasItsClearPictureAndThumbnail) {
    // Searches depth first, an object's own components before its children. A lambda can't name
    // itself, so it is handed in as `self`. The result points into the document passed in, which
    // must outlive it.
    const auto findField = [](const engine::Json& o, const char* field, auto& self) -> const engine::Json* {
        if (o.contains("components"))
            for (const engine::Json& c : o["components"])
                if (c.contains(field)) return &c[field];
        if (o.contains("children"))
            for (const engine::Json& child : o["children"])
                if (const engine::Json* found = self(child, field, self)) return found;
        return nullptr;
    };
    const engine::Json pass = engine::readJsonFile(std::string(LOOKOUT_ASSET_DIR) + "/Prefabs/UI/PassStage.json");
    const engine::Json* photos = findField(pass, "donePhoto", findField);
    ASSERT_NE(photos, nullptr);
    int stages = 0;
    for (int stage = 0; stage <= 12; ++stage) {
        // Build number 0 is the title, so stage 3 is scene 4.
        if (!engine::Assets::hasScene(stage + 1)) continue;
        ++stages;
        const std::string own = fmt::format("Sprites/Stage{:02}/", stage);
        // The list is indexed by stage, so stage 3 needs at least four entries; ASSERT stops
        // before the index below runs past the end.
        ASSERT_GT(photos->size(), static_cast<size_t>(stage));
        // `rfind` with position 0 matches at the start only, which makes this a prefix test: stage
        // 3 must begin with Sprites/Stage03/.
        EXPECT_EQ((*photos)[static_cast<size_t>(stage)].get<std::string>().rfind(own, 0), 0u) << "stage " << stage;
        EXPECT_TRUE(fs::exists(fmt::format("{}/{}clear.svg", LOOKOUT_ASSET_DIR, own))) << "stage " << stage;
        EXPECT_TRUE(fs::exists(fmt::format("{}/Sprites/UI/stage_thumb_{:02}.svg", LOOKOUT_ASSET_DIR, stage)))
            << "stage " << stage;
    }
    EXPECT_GE(stages, 2);
}

}  // namespace
