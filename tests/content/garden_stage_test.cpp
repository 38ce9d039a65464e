// Stage 12, the garden, over the real assets: its clear script from a fresh save, its entry from the stage
// choice, and a visit left while the plants grow.
#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "content/content_flow_support.h"
#include "engine/base/json_text.h"
#include "engine/core/loader.h"
#include "engine/render/post_process_volume.h"
#include "engine/render/sprite_renderer.h"
#include "game/puzzles/garden/ActionObj_AlienPlant.h"
#include "game/puzzles/garden/ActionObj_SunFlower.h"
#include "game/puzzles/garden/GardenStateController.h"
#include "game/state/DataManager.h"
#include "game/state/DataSaveManager.h"
#include "game/state/SceneData.h"
#include "support/play_script.h"

namespace {

constexpr int kGardenBuild = 13;

class GardenStageTest : public ContentFlowTest {
protected:
    static std::string scriptText() {
        return testing_support::readPlayScript(12);
    }
    // The script's lines up to (not including) the first line that starts with `stop`.
    static std::string scriptUntil(const std::string& stop) {
        std::istringstream in(scriptText());
        std::string out;
        for (std::string line; std::getline(in, line) && line.rfind(stop, 0) != 0;) out += line + "\n";
        return out;
    }
    engine::Json save() const { return engine::readJsonFile((dir_ / "ThereIsNoSaveFileHere.json").string()); }
    ActionObj_SunFlower& sunflower() const { return *obj("Items/sunflower").getComponent<ActionObj_SunFlower>(); }
    ActionObj_AlienPlant& leftPlant() const { return *obj("Items/oddPlantLeft").getComponent<ActionObj_AlienPlant>(); }
    std::string picture(const std::string& path) const {
        return obj(path).getComponent<engine::SpriteRenderer>()->sprite.path();
    }
};

TEST_F(GardenStageTest, TheClearScriptGrowsTheGardenAndFinishesTheStage) {
    eng.loadSceneNow(kGardenBuild);
    play(scriptText());
    const engine::Json saved = save();
    EXPECT_TRUE(saved["dataList"][12]["isFinish"]);
    EXPECT_EQ(saved["dataList"][12]["currentPart"], 13) << "three parts and ten suns";
    EXPECT_EQ(saved["plantGrowState"], engine::Json::parse("[true, true, true, false]"));
    EXPECT_TRUE(sunflower().allSunIsMaked);
    EXPECT_EQ(picture("Items/tulip1"), "Sprites/Stage12/tulip_2.svg") << "the garden is in full bloom";
}

TEST_F(GardenStageTest, IsChosenFromTheStageChoiceFromTheStartWithTheMorningLook) {
    eng.loadSceneNow(0);
    play("frames 2\n");
    click("Canvas/StartButton");
    wait(0.5);
    enterStage(12);
    EXPECT_EQ(SceneData::instance->index, 12);
    EXPECT_EQ(obj("Look").getComponent<engine::PostProcessVolume>()->profile.path(), "Profiles/GardenMorning.json");
    EXPECT_TRUE(shown("SkyMorning"));
    EXPECT_FALSE(shown("SkyDark"));
    EXPECT_EQ(DataManager::instance->maxPart, 13);
}

// Left while both watered plants grow, the garden comes back with them growing again from the start.
TEST_F(GardenStageTest, AVisitLeftWhileTheSunflowerGrowsRestartsItsGrowthOnReturn) {
    eng.loadSceneNow(kGardenBuild);
    play(scriptUntil("# The sunflower grows"));
    wait(5);
    ASSERT_GT(sunflower().growState, 20);
    ASSERT_LT(sunflower().growState, 100);
    eng.loadSceneNow(0);
    play("frames 2\n");
    eng.loadSceneNow(kGardenBuild);
    play("frames 2\n");
    EXPECT_TRUE(sunflower().isDone);
    EXPECT_FALSE(sunflower().isGrowDone);
    EXPECT_LE(sunflower().growState, 1);
    EXPECT_EQ(picture("Items/sunflower"), "Sprites/Stage12/sunflower_0.svg");
    EXPECT_TRUE(shown("CanvasScene/sunflowerBar"));
    EXPECT_TRUE(leftPlant().isDone);
    wait(12);
    EXPECT_TRUE(sunflower().isGrowDone);
    EXPECT_TRUE(shown("Items/glowberry")) << "the plant on the left has grown by now too";
    EXPECT_EQ(save()["plantGrowState"], engine::Json::parse("[true, false, true, false]"));
}

// Where the suns land comes from the random numbers, whose state is whatever the stages played before left:
// with the state that once left a sun uncollected (two suns out at once, the script's taps going to the one
// already taken), the garden still clears after another stage in the same process.
TEST_F(GardenStageTest, ClearsAfterOtherStagesWhateverRandomStateTheyLeft) {
    play("load 4\n" + testing_support::readPlayScript(3));
    ASSERT_EQ(save()["dataList"][3]["isFinish"], true);
    eng.random().seed(8);
    eng.loadSceneNow(kGardenBuild);
    play(scriptText());
    EXPECT_EQ(save()["dataList"][12]["isFinish"], true);
    EXPECT_EQ(save()["dataList"][12]["currentPart"], 13);
}

}  // namespace
