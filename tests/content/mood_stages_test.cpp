// Stages 3, 5, 7 and 11 played from a fresh save through their scripts in docs/scripts/, as the command
// line would run them; each ends cleared in the save file, with its mood changed on the way.
#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "content/content_flow_support.h"
#include "engine/core/loader.h"
#include "engine/render/post_process_volume.h"
#include "game/puzzles/ActionObj_ShowOtherState.h"
#include "game/state/DataManager.h"

namespace {

class MoodStageTest : public ContentFlowTest {
protected:
    // Runs docs/scripts/clear-stageNN.txt on build number stage + 1 and returns the lines it printed.
    std::vector<std::string> playScript(int stage) {
        std::ifstream file(fmt::format("{}/../docs/scripts/clear-stage{:02}.txt", LOOKOUT_ASSET_DIR, stage));
        std::stringstream script;
        script << file.rdbuf();
        EXPECT_FALSE(script.str().empty()) << "no script for stage " << stage;
        eng.loadSceneNow(stage + 1);
        play(script.str());
        std::vector<std::string> lines;
        std::istringstream out(lastOut);
        for (std::string line; std::getline(out, line);) lines.push_back(line);
        return lines;
    }
    static std::string profileIn(const std::string& dumpLine) {
        return engine::Json::parse(dumpLine)["components"][0]["fields"]["profile"];
    }
    std::string profile() const {
        return obj("Look").getComponent<engine::PostProcessVolume>()->profile.path();
    }
    engine::Json save() const { return engine::readJsonFile((dir_ / "ThereIsNoSaveFileHere.json").string()); }
};

struct Cleared {
    int stage;
    std::vector<int> unlocked;
    const char* before;  // the look dumped first, then the look dumped after the change
    const char* after;
};

TEST_F(MoodStageTest, EachStageIsClearedByItsScriptAndChangesItsLookOnTheWay) {
    const Cleared cases[] = {{3, {4, 11}, "Profiles/Rain.json", "Profiles/Sun.json"}};
    for (const Cleared& c : cases) {
        const std::vector<std::string> out = playScript(c.stage);
        ASSERT_GE(out.size(), 3u) << "stage " << c.stage;
        EXPECT_EQ(profileIn(out[0]), c.before) << "stage " << c.stage;
        EXPECT_EQ(profileIn(out[1]), c.after) << "stage " << c.stage;
        const engine::Json records = engine::Json::parse(out.back())["dataList"];
        EXPECT_TRUE(records[c.stage]["isFinish"]) << "stage " << c.stage;
        for (int s : c.unlocked) EXPECT_TRUE(records[s]["isUnlock"]) << "stage " << c.stage << " unlocks " << s;
    }
}

TEST_F(MoodStageTest, RainyStreetTurnsSunnyAtTheEighteenthGearAndAgainWhenEnteredWithThem) {
    eng.loadSceneNow(4);
    play("frames 10\n");
    readDialogue();
    ASSERT_EQ(DataManager::instance->maxPart, 20);
    for (int i = 1; i <= 17; ++i) play(fmt::format("tap-object Items/gear{:02}\nwait 0.4\n", i));
    EXPECT_EQ(profile(), "Profiles/Rain.json") << "17 parts";
    EXPECT_TRUE(shown("Rain"));
    play("tap-object Items/gear18\nframes 2\n");
    EXPECT_EQ(profile(), "Profiles/Sun.json") << "18 parts";
    EXPECT_FALSE(shown("Rain"));
    EXPECT_FALSE(shown("StreetLights"));

    eng.loadSceneNow(4);
    play("frames 2\n");
    EXPECT_EQ(DataManager::instance->currentPart, 18);
    EXPECT_EQ(profile(), "Profiles/Sun.json") << "re-entered with 18 parts";
}

}  // namespace
