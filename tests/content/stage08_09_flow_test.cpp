#include <cmath>
#include <fstream>

#include "content/content_flow_support.h"
#include "engine/anim/animator.h"
#include "engine/core/loader.h"
#include "engine/ui/image.h"
#include "game/play/AudioManager.h"
#include "game/puzzles/Click_Enemy.h"
#include "game/state/DataManager.h"

namespace {

std::string scriptFile(const char* name) {
    std::ifstream in(std::filesystem::path(LOOKOUT_ASSET_DIR) / ".." / "docs" / "scripts" / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LateStageFlowTest : public ContentFlowTest {
protected:
    engine::Json save() const { return engine::readJsonFile((dir_ / "ThereIsNoSaveFileHere.json").string()); }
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
    while (!shown("Items/starJar") && taps < 60) {
        const Click_Enemy::HitBand& band = Click_Enemy::bandFor(boss.currentHitNum);
        const int gap = static_cast<int>(std::lround((band.startCheckTime + band.endCheckTime) / 2 * 60)) - 2;
        play("tap 1.6 0\n");
        ++taps;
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

    click("Canvas/Ending/Fast");
    EXPECT_FLOAT_EQ(obj("Canvas/Ending/Stars").getComponent<engine::Animator>()->speed, 3);
    EXPECT_TRUE(shown("Canvas/Ending/Fast/On"));
    click("Canvas/Ending/Fast");
    EXPECT_FLOAT_EQ(obj("Canvas/Ending/Stars").getComponent<engine::Animator>()->speed, 1);

    const engine::Json record = save()["dataList"][8];
    EXPECT_TRUE(record["isFinish"]);
    EXPECT_EQ(record["haveTarget"], engine::Json::array({true}));
    click("Canvas/Ending/Back");
    wait(1.0);
    EXPECT_NE(eng.find("Canvas/StartButton"), nullptr) << "not back on the title";
}

TEST_F(LateStageFlowTest, TheStageEightScriptBeatsTheBossAndEndsOnTheTitle) {
    const std::string script = scriptFile("clear-stage8.txt");
    ASSERT_FALSE(script.empty());
    play("load 9\n");
    play(script);
    EXPECT_NE(eng.find("Canvas/StartButton"), nullptr);
    EXPECT_TRUE(save()["dataList"][8]["isFinish"]);
}

}  // namespace
