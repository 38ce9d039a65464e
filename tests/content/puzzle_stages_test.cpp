/*
 * Plays puzzle stages by script and by hand-written taps, then reads the outcome from two places:
 * the live objects of the scene and the JSON save on disk. Scenes load by build number, one above
 * the stage number, with 0 for the title, so stage 4 is loaded as 5. Leaving for the title and
 * loading the stage again separates progress that was saved from progress that lived only in the
 * scene.
 */
#include <fmt/format.h>

#include <fstream>

#include "content/content_flow_support.h"
#include "engine/base/json_text.h"
#include "engine/core/loader.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/puzzles/ActionObj_PickPic.h"
#include "game/puzzles/ActionObj_Switch00.h"
#include "game/state/DataSaveManager.h"
#include "game/state/SceneData.h"
#include "support/play_script.h"

namespace {

class PuzzleStageTest : public ContentFlowTest {
protected:
    static std::string clearScript(int stage) { return testing_support::readPlayScript(stage); }
    // Plays a script as a player would: each tapped item is first glided into view, the rest runs as written.
    void playAsPlayer(const std::string& script) {
        // Matching at position 0 makes this a prefix test: "tap-object Items/cuckoo" becomes
        // tapItem("Items/cuckoo"), while an indented command would go to play unchanged. getline
        // strips the line end, so it is put back for play.
        std::istringstream lines(script);
        const std::string tapCommand = "tap-object ";
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind(tapCommand, 0) == 0)
                tapItem(line.substr(tapCommand.size()));
            else
                play(line + "\n");
        }
    }
    // Reads the file anew on each call, so a check sees what has reached the disk by then, not
    // what the game holds in memory.
    engine::Json save() const { return engine::readJsonFile((dir_ / "ThereIsNoSaveFileHere.json").string()); }
    std::string spriteOf(const std::string& path) const {
        return obj(path).getComponent<engine::SpriteRenderer>()->sprite.path();
    }
};

// What a cleared stage must leave in the save: `parts` is the expected currentPart, and `unlocked`
// lists the stages whose records must then be open.
struct ClearCase {
    int stage;
    int parts;
    std::vector<int> unlocked;
};

TEST_F(PuzzleStageTest, EachPuzzleStageScriptClearsItsStageFromAFreshSave) {
    const std::vector<ClearCase> cases = {{2, 5, {3, 10}}, {4, 6, {5}}, {6, 5, {7}}};
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(c.stage);
        // Each round starts without the records of the round before; remove only returns false
        // when there is no file yet.
        std::filesystem::remove(dir_ / "ThereIsNoSaveFileHere.json");
        play(fmt::format("load {}\n", c.stage + 1));
        const std::string script = clearScript(c.stage);
        ASSERT_FALSE(script.empty());
        playAsPlayer(script);
        EXPECT_TRUE(shown("Canvas/Panels/PassStage"));
        const engine::Json records = save()["dataList"];
        // Records are indexed by stage number, not build number: stage 2 is loaded as 3 but its
        // record is at 2.
        const engine::Json& r = records[static_cast<size_t>(c.stage)];
        EXPECT_TRUE(r["isFinish"]);
        EXPECT_EQ(r["currentPart"], c.parts);
        EXPECT_EQ(r["haveTarget"], engine::Json::array({true, true, true, true, true}));
        for (int next : c.unlocked) EXPECT_TRUE(records[static_cast<size_t>(next)]["isUnlock"]) << "stage " << next;
    }
}

TEST_F(PuzzleStageTest, UnlockedPuzzleStagesAreChosenOnTheStageChoicePanel) {
    for (int s : {2, 4, 6}) {
        SCOPED_TRACE(s);
        eng.loadSceneNow(0);
        play("frames 2\n");
        DataSaveManager::instance->UnlcokAllStageAndNoAds();
        click("Canvas/StartButton");
        // From here to the end of the loop body this string hides the fixture's play method, so
        // script commands must come before it. The number is padded to two digits: 2 gives
        // Stage02.
        const std::string play = fmt::format("Canvas/Panels/ChooseStageMenu/Stages/Stage{:02}/Play", s);
        ASSERT_TRUE(shown(play));
        EXPECT_TRUE(obj(play).getComponent<engine::Button>()->interactable);
        enterStage(s);
        EXPECT_EQ(SceneData::instance->index, s);
        readDialogue();
    }
}

TEST_F(PuzzleStageTest, AHalfDonePuzzleStageComesBackWithItsSolvedPuzzleSolvedAndItsLivePiecesReset) {
    play("load 5\n");
    readDialogue();
    // The bells solved and their cuckoo taken (saved); one mural tile turned (live only).
    for (int bell = 0; bell < 4; ++bell) tapItem(fmt::format("Items/bell{}", bell));
    tapItem("Items/cuckoo");
    tapItem("Items/tile0");
    ASSERT_EQ(spriteOf("Items/tile0"), "Sprites/Stage04/tile_moon.svg");
    ASSERT_TRUE(obj("Items/cuckoo").getComponent<ActionObj_Switch00>()->isDone);

    // The detour through the title drops the stage's live objects, so whatever is solved
    // afterwards was restored from the save.
    play("load 0\nframes 2\nload 5\nframes 5\n");
    EXPECT_FALSE(shown("ChatCanvas/Chat/Box"));
    EXPECT_TRUE(shown("Items/cuckoo"));
    for (int bell = 0; bell < 4; ++bell) {
        const std::string path = fmt::format("Items/bell{}", bell);
        EXPECT_TRUE(obj(path).getComponent<ActionObj_Switch00>()->isDone) << path;
        EXPECT_TRUE(shown(path + "/glow")) << path;
        // Bells count from 0 but their pictures from 1: bell0 shows bell_1_rung.svg.
        EXPECT_EQ(spriteOf(path), fmt::format("Sprites/Stage04/bell_{}_rung.svg", bell + 1));
    }
    EXPECT_EQ(spriteOf("Items/tile0"), "Sprites/Stage04/tile_sun.svg");  // the turned tile starts over
    EXPECT_FALSE(shown("Items/musicBox"));
    EXPECT_FALSE(obj("Items/musicBox").getComponent<ActionObj_PickPic>()->checkState[0]);

    // The collect-all of stage 6: fireflies taken before leaving come back, and the counter starts again.
    play("load 7\n");
    readDialogue();
    tapItem("Items/firefly0");
    tapItem("Items/firefly1");
    play("load 0\nframes 2\nload 7\nframes 5\n");
    EXPECT_TRUE(shown("Items/firefly0") && shown("Items/firefly1"));
    tapItem("Items/luna");
    EXPECT_TRUE(shown("CanvasScene/FireflyCounter"));
    // Had the two earlier fireflies been kept, the count would not start at 0.
    EXPECT_EQ(obj("CanvasScene/FireflyCounter/Text").getComponent<engine::Text>()->text(), "0/5");
}

}  // namespace
