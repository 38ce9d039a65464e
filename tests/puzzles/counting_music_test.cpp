/*
 * Taps the objects of a puzzle scene and compares the picture, the tip, the done flag and the
 * stage's live arrays with what the taps should leave behind. The tests run from counting objects,
 * with and without a tool, through an animation, two kinds of light and a radio to a watcher that
 * changes a character's hint. Taps build on one another, so their order inside a test matters,
 * while enter() at the top starts the scene again. The watcher tests also go through the save, by
 * way of reenter().
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "game/play/PoolManager.h"
#include "game/puzzles/ActionObj_ClickClickClick.h"
#include "game/puzzles/ActionObj_PlayAnim.h"
#include "game/puzzles/ActionObj_TurnLight_00.h"
#include "puzzles/puzzle_test_support.h"

namespace {

// What one tap of the drum should leave behind. The rows stand in tap order, as a row depends on
// the count the earlier taps left.
struct TapStep {
    std::string picture;
    std::string tip;
    bool done;
};

TEST_F(PuzzleTest, CountingObjectShowsEachPictureAndIsDoneAtTheLastTap) {
    enter();
    auto& drum = comp("Items/Drum");
    const int parts = live().currentPart;
    const std::vector<TapStep> steps = {
        {kPics[0], "Drum not done", false},
        {kPics[1], "Drum not done", false},
        {kStar, "Drum done", true},   // the last picture, then at once the done look
        {kStar, "Drum done", true},   // a tap after done only sets the done tip
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i + 1);
        tapAndSettle("Items/Drum");
        EXPECT_EQ(picture("Items/Drum"), steps[i].picture);
        EXPECT_EQ(drum.currentTips, steps[i].tip);
        EXPECT_EQ(drum.isDone, steps[i].done);
        EXPECT_EQ(live().haveUsingObject[0], steps[i].done);
        // Rows three and four both expect one part more than at the start, so a tap after done
        // must not add a second one.
        EXPECT_EQ(live().currentPart, parts + (steps[i].done ? 1 : 0));
    }
}

// With no pictures there is no last one to reach, so five taps change neither the flag nor the
// picture.
TEST_F(PuzzleTest, CountingObjectWithoutPicturesIsNeverDone) {
    enter();
    for (int i = 0; i < 5; ++i) tapAndSettle("Items/Empty");
    EXPECT_FALSE(comp("Items/Empty").isDone);
    EXPECT_EQ(picture("Items/Empty"), kRing);
}

// The lock needs two steps: with one key it takes two taps, with two keys of the same name a
// single tap is enough.
TEST_F(PuzzleTest, ToolCountingObjectCountsOnlyWithTheToolAndOneStepPerMatchingTool) {
    enter();
    auto& lock = comp("Items/Lock");
    tapAndSettle("Items/Lock");
    EXPECT_TRUE(shown("Items/Lock/Need"));
    EXPECT_EQ(picture("Items/Lock"), kRing);  // no tool: the count does not move
    EXPECT_EQ(lock.currentTips, "Lock not done");
    // Hidden by hand, so that finding it shown after the next counted tap proves that this tap
    // showed it.
    obj("Items/Lock/Need").setActive(false);

    tapAndSettle("Items/Key");
    tapAndSettle("Items/Lock");
    EXPECT_EQ(picture("Items/Lock"), kPics[0]);
    EXPECT_TRUE(shown("Items/Lock/Need"));  // not done yet
    // The key is marked as used by the tap that completes the lock, not by the first tap it counts
    // for.
    EXPECT_FALSE(live().isUsingItem[0]);
    tap("Items/Lock");
    EXPECT_TRUE(lock.isDone);
    EXPECT_TRUE(live().isUsingItem[0]);
    EXPECT_EQ(picture("Items/Lock"), kStar);
    engine::GameObject* bubble = eng.find("WorldCanvas/TipsScene00");
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->getComponentInChildren<engine::Text>()->text(), "Lock done");  // the completing tap's tip

    enter();  // two tools of the same name: each tap counts two steps
    tapAndSettle("Items/Key");
    tapAndSettle("Items/Key2");
    tapAndSettle("Items/Lock");
    EXPECT_TRUE(comp("Items/Lock").isDone);
    EXPECT_TRUE(live().isUsingItem[1]);
}

TEST_F(PuzzleTest, AnimationObjectPlaysItsStateOnTheFirstTapOnly) {
    enter();
    auto& anim = comp<engine::Animator>("Items/Toy");
    tapAndSettle("Items/Toy");
    EXPECT_TRUE(comp("Items/Toy").isDone);
    EXPECT_EQ(anim.currentState(), "spin");
    // Moved off "spin" by hand; otherwise a second start of the same state would go unnoticed.
    anim.play("idle");
    tapAndSettle("Items/Toy");
    EXPECT_EQ(anim.currentState(), "idle");
    EXPECT_FALSE(live().haveUsingObject[3]);  // live state only
    comp<ActionObj_PlayAnim>("Items/Toy").PlayDonePlay();
    EXPECT_EQ(anim.currentState(), "spun");
}

struct LightStep {
    bool lightShown;
    bool done;
    std::string tip;
};

// The lamp's done flag follows its light and goes back to false, while the rocket's burst and new
// picture stay after the first tap.
TEST_F(PuzzleTest, LightTogglesBackAndForthOrSwitchesOnceForGood) {
    enter();
    const std::vector<LightStep> toggle = {
        {true, true, "Lamp done"}, {false, false, "Lamp not done"}, {true, true, "Lamp done"}};
    for (size_t i = 0; i < toggle.size(); ++i) {
        SCOPED_TRACE(i + 1);
        tapAndSettle("Items/Lamp");
        EXPECT_EQ(shown("Items/Lamp/Light"), toggle[i].lightShown);
        EXPECT_EQ(comp("Items/Lamp").isDone, toggle[i].done);
        EXPECT_EQ(comp("Items/Lamp").currentTips, toggle[i].tip);
        EXPECT_EQ(picture("Items/Lamp"), kRing);  // the picture never changes
    }
    for (int i = 0; i < 2; ++i) {
        tapAndSettle("Items/Rocket");
        EXPECT_TRUE(shown("Items/Rocket/Burst"));
        EXPECT_EQ(picture("Items/Rocket"), kStar);
        EXPECT_EQ(comp("Items/Rocket").currentTips, "Rocket not done");  // the tip is not changed
    }
    // Hidden by hand: if the rocket still switched after its first tap, the next one would bring
    // the burst back.
    obj("Items/Rocket/Burst").setActive(false);
    tapAndSettle("Items/Rocket");
    EXPECT_FALSE(shown("Items/Rocket/Burst"));  // once for good
    EXPECT_FALSE(live().haveUsingObject[4] || live().haveUsingObject[5]);
}

TEST_F(PuzzleTest, RadioSwitchesTheMusicAndTheCatsBothWays) {
    enter();
    auto& anim = comp<engine::Animator>("Items/Radio");
    struct RadioStep {
        bool rock;
        const char* music;
    };
    // The third step repeats the first, which shows that switching back leaves the radio able to
    // start over.
    const std::vector<RadioStep> steps = {{true, "Sounds/click.wav"}, {false, "Sounds/open.wav"}, {true, "Sounds/click.wav"}};
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i + 1);
        tapAndSettle("Items/Radio");
        const bool rock = steps[i].rock;
        EXPECT_EQ(music(), steps[i].music);
        EXPECT_EQ(anim.currentState(), rock ? "theRock" : "thePeace");
        EXPECT_EQ(shown("Items/Radio/Rock"), rock);
        EXPECT_EQ(shown("Items/Radio/Peace"), !rock);
        for (const char* cat : {"Items/Radio/Cat0", "Items/Radio/Cat1"}) EXPECT_EQ(shown(cat), !rock);
        for (const char* cat : {"Items/Radio/RockCat0", "Items/Radio/RockCat1"}) EXPECT_EQ(shown(cat), rock);
        EXPECT_FALSE(comp("Items/Radio").isDone);
    }
}

TEST_F(PuzzleTest, WatcherGivesTheCharacterItsDoneHintOnceTheObjectIsDone) {
    enter();
    auto& chr = comp<Click_HaveTips>("Items/Char");
    // Two taps leave the drum one short of done, so the character must still give its old hint.
    tapAndSettle("Items/Drum");
    tapAndSettle("Items/Drum");
    EXPECT_EQ(chr.tipsInfo, "beat the drum");
    EXPECT_TRUE(shown("DrumWatcher"));
    tap("Items/Drum");
    // The watcher gets a frame to notice the flag that the tap has set.
    frames(1);
    EXPECT_EQ(chr.tipsInfo, "the drum is loud");
    EXPECT_FALSE(shown("DrumWatcher"));

    reenter();  // the drum is restored as done before the watcher starts: the done hint at once
    EXPECT_EQ(comp<Click_HaveTips>("Items/Char").tipsInfo, "the drum is loud");
    EXPECT_FALSE(shown("DrumWatcher"));
    EXPECT_EQ(picture("Items/Drum"), kStar);
}

TEST_F(PuzzleTest, WatcherWithALanguageOutsideTheFourHasNoTextAndEmptiesTheHint) {
    enter();
    nlohmann::json saved = nlohmann::json::parse(saveText());
    // The language is read from the save, so it is edited there and takes effect with the reentry.
    saved["languageID"] = 7;
    putSave(saved.dump());
    reenter();
    // The unknown language leaves the hint alone until the drum is done; then the missing text
    // replaces it with an empty string.
    EXPECT_EQ(comp<Click_HaveTips>("Items/Char").tipsInfo, "plain hint");
    for (int i = 0; i < 3; ++i) tapAndSettle("Items/Drum");
    EXPECT_EQ(comp<Click_HaveTips>("Items/Char").tipsInfo, "");
    EXPECT_FALSE(shown("DrumWatcher"));
}

}  // namespace
