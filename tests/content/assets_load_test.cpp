#include <gtest/gtest.h>

#include <filesystem>

#include "content/content_flow_support.h"
#include "engine/core/loader.h"
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

namespace {

namespace fs = std::filesystem;

// Errors and warnings written while something loads and runs its first frames.
class LogCount {
public:
    LogCount() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(32)), previous_(spdlog::default_logger()) {
        sink_->set_level(spdlog::level::warn);
        spdlog::set_default_logger(std::make_shared<spdlog::logger>("content", sink_));
    }
    ~LogCount() { spdlog::set_default_logger(previous_); }
    std::vector<std::string> lines() const { return sink_->last_formatted(); }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
    std::shared_ptr<spdlog::logger> previous_;
};

using AssetsLoadTest = ContentFlowTest;

TEST_F(AssetsLoadTest, EverySceneOfTheBuildListLoadsAndRunsWithoutAWarning) {
    const engine::Json build = engine::readJsonFile(std::string(LOOKOUT_ASSET_DIR) + "/Scenes/build.json");
    int loaded = 0;
    for (int n = 0; n < static_cast<int>(build.size()); ++n) {
        if (build[static_cast<size_t>(n)].is_null()) continue;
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

TEST_F(AssetsLoadTest, EveryTemplateLoads) {
    const fs::path prefabs = fs::path(LOOKOUT_ASSET_DIR) / "Prefabs";
    int seen = 0;
    for (const auto& e : fs::recursive_directory_iterator(prefabs)) {
        if (e.path().extension() != ".json") continue;
        std::string rel = fs::relative(e.path(), LOOKOUT_ASSET_DIR).replace_extension().generic_string();
        EXPECT_NO_THROW(engine::Assets::loadTemplate(rel)) << rel;
        ++seen;
    }
    EXPECT_GT(seen, 0);
}

}  // namespace
