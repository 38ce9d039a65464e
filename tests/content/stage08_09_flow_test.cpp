/*
 * Plays the last two stages from their opening dialogue to their end, checking scene objects,
 * music and the save along the way. The stage 8 fight is played once in a rhythm worked out from
 * the boss's live streak and once from the stored script. Stage 9 is checked for its story
 * picture, its layers that follow the view, and its script. Scenes load by build number, one above
 * the stage number, so stage 8 is loaded as 9 while its save record is at 8.
 */
#include <cmath>
#include <fstream>

#include "content/content_flow_support.h"
#include "engine/anim/animator.h"
#include "engine/base/json_text.h"
#include "engine/core/loader.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/play/CameraController.h"
#include "game/play/AudioManager.h"
#include "game/puzzles/Click_Enemy.h"
#include "game/state/DataManager.h"
#include "support/play_script.h"

namespace {


class LateStageFlowTest : public ContentFlowTest {
protected:
    engine::Json save() const { return engine::readJsonFile((dir_ / "ThereIsNoSaveFileHere.json").string()); }
    // Names the clip set on the music source; it does not tell whether the clip is playing.
    std::string music() const { return AudioManager::instance->BGMSource->clip.path(); }
};

TEST_F(LateStageFlowTest, StageEightIsWonByTappingInRhythmAndEndsOnItsEndingPicture) {
    play("load 9\nframes 10\n");
    readDialogue();
    wait(3.5);
    ASSERT_TRUE(Click_Enemy::Instance);
    const Click_Enemy& boss = *Click_Enemy::Instance;
    EXPECT_EQ(eng.find("Virtual Camera")->transform().position().xy(), (engine::Vec2{0, 0}));

    // Each tap lands in the middle of the window of the band the streak is in; a tap takes two frames.
    int taps = 0, bestStreak = 0;
    // The limit of 60 taps ends a fight that is not being won, so that the assertion after the
    // loop reports the boss's remaining health instead of the test running on forever.
    while (!shown("Items/starJar") && taps < 60) {
        const Click_Enemy::HitBand& band = Click_Enemy::bandFor(boss.currentHitNum);
        // The middle of the window in seconds, at 60 frames a second, less the two frames of the
        // tap itself. A window from 0.4 to 0.8 would have its middle at 0.6, or 36 frames, and
        // leave a gap of 34. The band is looked up before the tap, so the gap that follows goes by
        // the streak as it stood before that tap.
        const int gap = static_cast<int>(std::lround((band.startCheckTime + band.endCheckTime) / 2 * 60)) - 2;
        play("tap 1.6 0\n");
        ++taps;
        // Keeps the peak, because a broken streak would otherwise hide how far it had got; the
        // peak equals the number of taps only if no tap broke the rhythm.
        bestStreak = std::max(bestStreak, boss.currentHitNum);
        if (!shown("Items/starJar")) play("frames " + std::to_string(gap) + "\n");
    }
    ASSERT_TRUE(shown("Items/starJar")) << "the boss still has " << boss.currentHp << " after " << taps << " taps";
    EXPECT_EQ(bestStreak, taps);  // every tap after the first was heavy
    EXPECT_LE(taps, 24);         // light taps alone would need more than 27
    EXPECT_EQ(obj("Items/boss").getComponent<engine::SpriteRenderer>()->sprite.path(), "Sprites/Stage08/boss_10.svg");

    play("frames 30\ntap-object Items/starJar\nwait 1\n");
    ASSERT_TRUE(shown("Canvas/Panels/PassStage"));
    EXPECT_EQ(obj("Canvas/Panels/PassStage/Photo").getComponent<engine::Image>()->sprite.path(),
              "Sprites/Stage08/clear.svg");
    click("Canvas/Panels/PassStage/Next");
    EXPECT_FALSE(shown("Canvas/Panels/PassStage"));
    EXPECT_TRUE(shown("Canvas/Ending"));
    EXPECT_FALSE(shown("Canvas/Panels/ChooseStageMenu")) << "stage 8 leads to no stage choice";
    EXPECT_EQ(music(), "Sounds/music_ending.wav");
    readDialogue();
    EXPECT_TRUE(shown("Canvas/Ending"));

    // The button is a switch: the first press sets the animation to three times its speed, the
    // second sets it back to one.
    click("Canvas/Ending/Fast");
    EXPECT_FLOAT_EQ(obj("Canvas/Ending/Stars").getComponent<engine::Animator>()->speed, 3);
    EXPECT_TRUE(shown("Canvas/Ending/Fast/On"));
    click("Canvas/Ending/Fast");
    EXPECT_FLOAT_EQ(obj("Canvas/Ending/Stars").getComponent<engine::Animator>()->speed, 1);

    // Read before Back is pressed, so the clear must already be on disk while the ending is still
    // showing. This stage has a single target, hence the array of one.
    const engine::Json record = save()["dataList"][8];
    EXPECT_TRUE(record["isFinish"]);
    EXPECT_EQ(record["haveTarget"], engine::Json::array({true}));
    click("Canvas/Ending/Back");
    wait(1.0);
    EXPECT_NE(eng.find("Canvas/StartButton"), nullptr) << "not back on the title";
}

// The script is played as written from inside the loaded stage, with no dialogue read or item
// glided into view for it. It has to carry the fight, the ending and the return to the title by
// itself.
TEST_F(LateStageFlowTest, TheStageEightScriptBeatsTheBossAndEndsOnTheTitle) {
    const std::string script = testing_support::readPlayScript(8);
    ASSERT_FALSE(script.empty());
    play("load 9\n");
    play(script);
    EXPECT_NE(eng.find("Canvas/StartButton"), nullptr);
    EXPECT_TRUE(save()["dataList"][8]["isFinish"]);
}

TEST_F(LateStageFlowTest, StageNineShowsItsStoryPictureAndItsDecorationsMoveWithThePlayer) {
    // Through the title first: the first scene of a run leaves the root after its Global object unshown, so
    // a stage loaded first would have a main camera that never follows the view this test moves.
    play("load 0\nframes 2\nload 10\nframes 10\n");
    ASSERT_TRUE(shown("Canvas/Story"));
    EXPECT_EQ(music(), "Sounds/music_story09.wav");
    readDialogue();
    click("Canvas/Story/Fast");
    EXPECT_FLOAT_EQ(obj("Canvas/Story/Lanterns").getComponent<engine::Animator>()->speed, 3);
    click("Canvas/Story/Close");
    EXPECT_FALSE(shown("Canvas/Story"));
    EXPECT_EQ(music(), "Sounds/music_stage09.wav");

    // The view glides up and to the left: each layer follows by its own share, the world stays.
    const engine::Vec3 far0 = obj("Layers/Far").transform().position();
    // Positions are taken before the glide because the checks below compare shifts, not places.
    const engine::Vec3 close0 = obj("Layers/Close").transform().position();
    const engine::Vec3 view0 = obj("Main Camera").transform().position();
    CameraController::Instance->MoveCameraToTarget(-12, 5, 0);
    wait(2.0);
    const engine::Vec3 view1 = obj("Main Camera").transform().position();
    // Without this the layer checks would prove nothing: if the view stood still, every expected
    // shift would be zero and layers that never move would pass.
    ASSERT_GT(view0.x - view1.x, 5) << "the view did not move";
    const engine::Vec3 far1 = obj("Layers/Far").transform().position();
    const engine::Vec3 close1 = obj("Layers/Close").transform().position();
    // For a view shift of -10, Far must shift by -8.5, nearly keeping up with the view, and Close
    // by +2, against it. The background must stay at 0.
    EXPECT_NEAR(far1.x - far0.x, 0.85f * (view1.x - view0.x), 0.02f);
    EXPECT_NEAR(far1.y - far0.y, 0.85f * (view1.y - view0.y), 0.02f);
    EXPECT_NEAR(close1.x - close0.x, -0.2f * (view1.x - view0.x), 0.02f);
    EXPECT_EQ(obj("Background").transform().position().x, 0);

    // The cat breathes; the finger light goes where the finger lands.
    std::vector<float> scales;
    // Samples the height scale at four moments 20 frames apart; two differing values are enough to
    // show that it is moving.
    for (int i = 0; i < 4; ++i) {
        play("frames 20\n");
        scales.push_back(obj("Items/cat").transform().localScale().y);
    }
    EXPECT_NE(*std::min_element(scales.begin(), scales.end()), *std::max_element(scales.begin(), scales.end()));
    tapItem("Items/windChime");
    const engine::Vec3 light = obj("FingerLight").transform().position();
    EXPECT_NEAR(light.x, -15.6f, 0.01f);
    EXPECT_NEAR(light.y, 1.6f, 0.01f);
}

// The opening dialogue starts with the story picture; the picture's buttons stay within reach meanwhile,
// and pressing them leaves the dialogue where it was.
TEST_F(LateStageFlowTest, StageNinesStoryButtonsWorkWhileItsOpeningDialogueRuns) {
    // The dialogue is deliberately left unread here, so its box is still open when the picture's
    // buttons are pressed.
    play("load 0\nframes 2\nload 10\nframes 10\n");
    ASSERT_TRUE(shown("Canvas/Story"));
    ASSERT_TRUE(shown("ChatCanvas/Chat/Box"));
    // The line is copied before the presses; a press that also reached the dialogue and moved it
    // on would leave a different text to compare with.
    const std::string line = obj("ChatCanvas/Chat/Box/Line").getComponent<engine::Text>()->text();
    click("Canvas/Story/Fast");
    EXPECT_FLOAT_EQ(obj("Canvas/Story/Lanterns").getComponent<engine::Animator>()->speed, 3);
    click("Canvas/Story/Close");
    EXPECT_FALSE(shown("Canvas/Story"));
    EXPECT_TRUE(shown("ChatCanvas/Chat/Box"));
    EXPECT_EQ(obj("ChatCanvas/Chat/Box/Line").getComponent<engine::Text>()->text(), line);
}

TEST_F(LateStageFlowTest, TheStageNineScriptClearsTheStageFromAFreshSave) {
    const std::string script = testing_support::readPlayScript(9);
    ASSERT_FALSE(script.empty());
    play("load 10\n");
    play(script);
    const engine::Json record = save()["dataList"][9];
    EXPECT_TRUE(record["isFinish"]);
    EXPECT_EQ(record["currentPart"], 4);
    EXPECT_EQ(record["haveTarget"], engine::Json::array({true, true, true, true, true}));
    EXPECT_TRUE(shown("Items/paperCrane"));
    // Unlike stage 8, which goes on to its ending picture, this stage finishes with the stage
    // choice open.
    EXPECT_TRUE(shown("Canvas/Panels/ChooseStageMenu"));
}

}  // namespace
