/*
 * Plays one stage from its first tap to its clear and judges it by the save text alone. The script
 * goes to a ScriptDriver, which works on a Runner over a headless backend and the fixture's
 * engine; its last command dumps the save to the output stream, which is then parsed as JSON. The
 * order of the script matters, as the door is tried once without the key and once with it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/data_folder.h"
#include "app/runner.h"
#include "app/script_driver.h"
#include "engine/backends/headless/headless_backend.h"
#include "engine/base/json_text.h"
#include "engine/core/registry.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace {

// The fixture stage played through the script driver, as a player would: find a target, take a part,
// pick up the key, open the door with it, ask the character for its part, find the last target.
class StageScenarioTest : public testing_support::EngineTest {
protected:
    StageScenarioTest() : EngineTest("play") {
        dir_ = testing_support::makeTempDir("lookout-play");
        std::string error;
        data_ = app::DataFolder::open(dir_.string(), error);
        eng.loadSceneNow(0);
    }
    ~StageScenarioTest() override {
        // The data folder object goes first, while its directory still exists.
        data_.reset();
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path dir_;
    std::optional<app::DataFolder> data_;
    // Has to stay above runner: members are built in the order they are declared, and runner is
    // given this one.
    engine::HeadlessBackend backend;
    app::Runner runner{backend, eng};
};

TEST_F(StageScenarioTest, PlayingTheStageThroughClearsItSavesTheRecordAndUnlocksTheNextStages) {
    std::istringstream script(
        "frames 2\n"
        "tap-object Items/Target0\nframes 30\n"
        "tap-object Items/Part0\nframes 30\n"
        "tap-object Items/Door\nframes 30\n"  // no key yet: stays locked
        "tap-object Items/Key\nframes 30\n"
        "tap-object Items/Door\nframes 30\n"
        "tap-object Items/Char\nframes 30\n"
        "tap-object Items/Target1\nframes 5\n"
        "dump save\n");
    std::ostringstream out, err;
    app::ScriptDriver driver(runner, *data_, out, err);
    ASSERT_EQ(driver.run(script), app::ScriptDriver::kDone) << err.str();

    const engine::Json save = engine::Json::parse(out.str());
    const engine::Json& stage3 = save["dataList"][3];
    EXPECT_TRUE(stage3["isFinish"].get<bool>());
    // One part each from Part0, the opened door and the character; the locked door gave none.
    EXPECT_EQ(stage3["currentPart"].get<int>(), 3);
    EXPECT_EQ(stage3["haveTarget"], engine::Json::parse("[true, true]"));
    EXPECT_EQ(stage3["onlyHavePart"], engine::Json::parse("[true]"));
    EXPECT_EQ(stage3["havePart"], engine::Json::parse("[true, true]"));
    EXPECT_EQ(stage3["haveUsingObject"], engine::Json::parse("[true]"));
    EXPECT_EQ(stage3["isUsingItem"], engine::Json::parse("[true]"));
    EXPECT_TRUE(save["dataList"][4]["isUnlock"].get<bool>());
    EXPECT_TRUE(save["dataList"][11]["isUnlock"].get<bool>());
    EXPECT_FALSE(save["dataList"][4]["isPlayedAds"].get<bool>());
    // Clearing 3 opens 4 and 11 only; 5 waits for a clear of 4, so an unlock must not run on along
    // the graph.
    EXPECT_FALSE(save["dataList"][5]["isUnlock"].get<bool>());
}

}  // namespace
