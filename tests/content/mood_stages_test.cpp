// Stages 3, 5, 7 and 11 played from a fresh save through their play scripts, as the command
// line would run them; each ends cleared in the save file, with its mood changed on the way.
#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "content/content_flow_support.h"
#include "engine/base/json_text.h"
#include "engine/core/loader.h"
#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/render/post_process_volume.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/puzzles/ActionObj_ShowOtherState.h"
#include "game/state/DataManager.h"
#include "game/state/DataSaveManager.h"
#include "game/state/SceneData.h"
#include "support/play_script.h"

namespace {

// Shared helpers for running a stage and reading its look and its save. A stage's scene has the
// build number stage + 1, while its record in the save's dataList sits at the stage number itself:
// stage 3 is build 4 and record 3.
class MoodStageTest : public ContentFlowTest {
protected:
    // Runs the stage's play script on build number stage + 1 and returns the lines it printed.
    std::vector<std::string> playScript(int stage) {
        const std::string script = testing_support::readPlayScript(stage);
        EXPECT_FALSE(script.empty()) << "no script for stage " << stage;
        eng.loadSceneNow(stage + 1);
        play(script);
        std::vector<std::string> lines;
        // lastOut holds what the script just played printed, so the order of the lines follows the
        // order of the script's dumps.
        std::istringstream out(lastOut);
        for (std::string line; std::getline(out, line);) lines.push_back(line);
        return lines;
    }
    // The first value of `field` among the dumped object's components.
    static std::string fieldIn(const std::string& dumpLine, const std::string& field) {
        const engine::Json dump = engine::Json::parse(dumpLine);
        for (const auto& c : dump["components"])
            if (c["fields"].contains(field)) return c["fields"][field];
        // A missing field gives a readable text such as "(no profile)", so the caller's comparison
        // fails with the reason in its message.
        return "(no " + field + ")";
    }
    std::string profile() const {
        return obj("Look").getComponent<engine::PostProcessVolume>()->profile.path();
    }
    // Parses the file anew on each call, so a check sees what the game has written to disk rather
    // than its state in memory.
    engine::Json save() const { return engine::readJsonFile((dir_ / "ThereIsNoSaveFileHere.json").string()); }
};

struct Cleared {
    int stage;
    std::vector<int> unlocked;
    const char* field;   // what the script dumps first and again after the change
    const char* before;
    const char* after;
};

TEST_F(MoodStageTest, EachStageIsClearedByItsScriptAndChangesItsLookOnTheWay) {
    // Stage 7 is judged by a sprite that goes from repair_0 to repair_4, the others by the profile
    // of their look. Stage 11 has no unlocks to check.
    const Cleared cases[] = {
        {3, {4, 11}, "profile", "Profiles/Rain.json", "Profiles/Sun.json"},
        {5, {6, 9}, "profile", "Profiles/Dark.json", "Profiles/Lit.json"},
        {7, {8}, "sprite", "Sprites/Stage07/repair_0.svg", "Sprites/Stage07/repair_4.svg"},
        {11, {}, "profile", "Profiles/Day.json", "Profiles/Night.json"},
    };
    for (const Cleared& c : cases) {
        const std::vector<std::string> out = playScript(c.stage);
        // Guards the indexing below: the first two lines are the dumps before and after the
        // change, and the last line is the save.
        ASSERT_GE(out.size(), 3u) << "stage " << c.stage;
        EXPECT_EQ(fieldIn(out[0], c.field), c.before) << "stage " << c.stage;
        EXPECT_EQ(fieldIn(out[1], c.field), c.after) << "stage " << c.stage;
        const engine::Json records = engine::Json::parse(out.back())["dataList"];
        EXPECT_TRUE(records[c.stage]["isFinish"]) << "stage " << c.stage;
        for (int s : c.unlocked) EXPECT_TRUE(records[s]["isUnlock"]) << "stage " << c.stage << " unlocks " << s;
    }
}

TEST_F(MoodStageTest, EachStageIsChosenFromTheStageChoiceOnceUnlocked) {
    eng.loadSceneNow(0);
    play("frames 2\n");
    // On a fresh save the later stages could not be picked, so everything is unlocked before the
    // loop.
    DataSaveManager::instance->UnlcokAllStageAndNoAds();
    for (int stage : {3, 5, 7, 11}) {
        click("Canvas/StartButton");
        enterStage(stage);
        EXPECT_EQ(SceneData::instance->index, stage);
        readDialogue();
        click("Canvas/HUD/PauseButton");
        click("Canvas/Panels/PauseMenu/Menu");
        wait(1.0);
        // The next round starts by clicking this button, so the test stops here if the title is
        // not back.
        ASSERT_NE(eng.find("Canvas/StartButton"), nullptr) << "not back on the title from stage " << stage;
    }
}

TEST_F(MoodStageTest, RainyStreetTurnsSunnyAtTheEighteenthGearAndAgainWhenEnteredWithThem) {
    eng.loadSceneNow(4);
    play("frames 10\n");
    readDialogue();
    ASSERT_EQ(DataManager::instance->maxPart, 20);
    // Stops one gear short of the change, so that both sides of the threshold are checked: 17 of
    // 20 parts still rain, the 18th brings the sun.
    for (int i = 1; i <= 17; ++i) {
        tapItem(fmt::format("Items/gear{:02}", i));
        wait(0.4);
    }
    EXPECT_EQ(profile(), "Profiles/Rain.json") << "17 parts";
    EXPECT_TRUE(shown("Rain"));
    tapItem("Items/gear18");
    play("frames 2\n");
    EXPECT_EQ(profile(), "Profiles/Sun.json") << "18 parts";
    EXPECT_FALSE(shown("Rain"));
    EXPECT_FALSE(shown("StreetLights"));

    // Loading the scene again taps no gear: the 18 parts must come back from what was kept, and
    // the sunny look must follow from that count.
    eng.loadSceneNow(4);
    play("frames 2\n");
    EXPECT_EQ(DataManager::instance->currentPart, 18);
    EXPECT_EQ(profile(), "Profiles/Sun.json") << "re-entered with 18 parts";
}

TEST_F(MoodStageTest, ClockWorkshopCountsInPerCentAndShowsTheRestoredRepairAfterAReentry) {
    eng.loadSceneNow(8);
    play("frames 10\n");
    readDialogue();
    ASSERT_EQ(DataManager::instance->maxPart, 16);
    for (int i = 1; i <= 9; ++i) {
        tapItem(fmt::format("Items/gear{:02}", i));
        wait(0.4);
    }
    // 9 / 16 is 56.25 per cent, and the label shows it without decimals.
    EXPECT_EQ(obj("Canvas/HUD/PartText").getComponent<engine::Text>()->text(), "56%");  // 9 of 16
    EXPECT_EQ(obj("Canvas/HUD/Repair").getComponent<engine::Image>()->sprite.path(), "Sprites/Stage07/repair_2.svg");

    eng.loadSceneNow(8);
    play("frames 2\n");
    // Just after the reentry the picture is still the first one; the restored repair_2 is expected
    // only after the wait below. Checking both pins the delay as well as the result.
    EXPECT_EQ(obj("Canvas/HUD/Repair").getComponent<engine::Image>()->sprite.path(), "Sprites/Stage07/repair_0.svg");
    play("wait 1.3\n");
    EXPECT_EQ(obj("Canvas/HUD/Repair").getComponent<engine::Image>()->sprite.path(), "Sprites/Stage07/repair_2.svg");
}

TEST_F(MoodStageTest, MuseumLitByTheLampStaysLitWhenEnteredAgain) {
    eng.loadSceneNow(6);
    play("frames 10\n");
    readDialogue();
    EXPECT_EQ(profile(), "Profiles/Dark.json");
    EXPECT_TRUE(shown("MouseLight"));
    // This tap has to come before the bulb is picked up: it checks that the lamp stays off and the
    // hint appears.
    tapItem("Items/floorLamp");  // no bulb yet
    EXPECT_EQ(profile(), "Profiles/Dark.json");
    EXPECT_TRUE(shown("Items/needBulb"));
    tapItem("Items/bulb");
    tapItem("Items/floorLamp");
    EXPECT_EQ(profile(), "Profiles/Lit.json");
    EXPECT_FALSE(shown("MouseLight"));

    eng.loadSceneNow(6);
    play("frames 2\n");
    EXPECT_EQ(profile(), "Profiles/Lit.json");
    EXPECT_FALSE(shown("MouseLight"));
    // The profile alone would not show that the light object was restored too, so its animator
    // state is checked as well.
    EXPECT_EQ(obj("GlobalLight").getComponent<engine::Animator>()->currentState(), "stage05_globalLight_on");
}

// The torch is the player's only light in the dark hall: it must stay under the finger on every frame of a
// drag, not only where the finger lands or lifts, even while the view pans along with the drag.
TEST_F(MoodStageTest, MuseumTorchStaysUnderTheFingerWhileItDrags) {
    eng.loadSceneNow(6);
    play("frames 10\n");
    readDialogue();
    ASSERT_TRUE(shown("MouseLight"));
    // Touches go straight to the input service, so that exactly one frame runs after each move and
    // the torch can be measured on every one.
    auto& input = eng.service<engine::Input>();
    const engine::Vec2 size = screenSize();
    const engine::Vec2 from{size.x * 0.25f, size.y * 0.4f};
    // The drag runs from 25% to 75% of the width and from 40% to 65% of the height, so the finger
    // stays on the screen throughout.
    const engine::Vec2 step{size.x * 0.02f, size.y * 0.01f};  // 25 steps cross half the screen
    // On a 1000 by 500 screen a step is (20, 5), about 20.6 long, which allows a distance of about
    // 22.6.
    const float near = step.length() + 2;  // the view may pan by one step after the torch moved
    input.touchDown(0, from);
    runner.frame();
    engine::Vec2 at = from;
    for (int k = 1; k <= 25; ++k) {
        // Computed from the start point each time, so rounding errors do not add up over the
        // steps.
        at = from + step * static_cast<float>(k);
        input.touchMove(0, at);
        runner.frame();
        EXPECT_LT((screenOf(obj("MouseLight")) - at).length(), near) << "step " << k;
    }
    // No move is sent before this frame, so the allowance for a panning step is dropped and the
    // limit tightens to 2.
    runner.frame();  // the finger rests: the torch is right under it
    EXPECT_LT((screenOf(obj("MouseLight")) - at).length(), 2.0f);
    input.touchUp(0, at);
    runner.frame();
    EXPECT_LT((screenOf(obj("MouseLight")) - at).length(), 2.0f) << "the torch stays where the finger lifted";
}

TEST_F(MoodStageTest, SunAndMoonHillReenteredHalfDoneAfterTheOrreryTurnedStartsByDayAndTurnsAgain) {
    eng.loadSceneNow(12);
    play("frames 10\n");
    readDialogue();
    tapItem("Items/crank");
    tapItem("Items/orrery");
    ASSERT_EQ(profile(), "Profiles/Night.json");
    // Read before the scene is left, so the write cannot have come from leaving it.
    ASSERT_TRUE(save()["dataList"][11]["haveUsingObject"][0].get<bool>()) << "written at once";

    // The reentry restores only part of the state: the orrery keeps its finished sprite, but the
    // sky and profile are back to day and the stage is not finished. The next tap turns it without
    // fetching the crank again.
    eng.loadSceneNow(12);
    play("frames 2\n");
    EXPECT_FALSE(DataManager::instance->isFinish);
    EXPECT_EQ(profile(), "Profiles/Day.json");
    EXPECT_TRUE(shown("SkyDay"));
    EXPECT_FALSE(shown("SkyNight"));
    EXPECT_TRUE(shown("StarLantern"));
    EXPECT_EQ(obj("Items/orrery").getComponent<engine::SpriteRenderer>()->sprite.path(), "Sprites/Stage11/orrery_done.svg");
    tapItem("Items/orrery");
    EXPECT_EQ(profile(), "Profiles/Night.json");
    EXPECT_TRUE(shown("SkyNight"));
    play("wait 1.2\n");
    EXPECT_FALSE(shown("SkyDay")) << "the day sky hides at the end of its animation";
    // A further tap turns night back into day, so the orrery works as a switch rather than once.
    tapItem("Items/orrery");
    EXPECT_EQ(profile(), "Profiles/Day.json");
}

}  // namespace
