#include <gtest/gtest.h>

#include "game/puzzles/ActionObj_DriveThing.h"
#include "game/puzzles/ActionObj_PickPic.h"
#include "game/puzzles/ActionObj_Switch00.h"
#include "puzzles/puzzle_test_support.h"

namespace {

TEST_F(PuzzleTest, CollectAllPiecesGoOneByOneWithTheCounterAndRevealTheTarget) {
    enter();
    tapAndSettle("Items/Char");
    EXPECT_TRUE(shown("HUD/Counter"));
    EXPECT_EQ(counterText(), "0/3");
    const engine::Vec3 at = obj("HUD/Counter").transform().position();
    EXPECT_FLOAT_EQ(at.x, -6);
    EXPECT_FLOAT_EQ(at.y, -1);  // one unit below the character
    obj("HUD/Counter").setActive(false);

    const std::vector<std::string> counts = {"1/3", "2/3", "3/3"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::string piece = "Items/Piece" + std::to_string(i);
        tap(piece);
        EXPECT_FALSE(shown(piece));
        EXPECT_EQ(counterText(), counts[static_cast<size_t>(i)]);  // updated while the counter is hidden
        EXPECT_FALSE(shown("HUD/Counter"));
        EXPECT_EQ(shown("Items/Chest"), i == 2);
        EXPECT_EQ(effectPlaying(), i == 2);  // the target's sound, once
        frames(200);
    }
    EXPECT_GE(PoolManager::Instance->getEffectForTargetPool.countAll(), 1u);
    const int parts = live().currentPart;
    tapAndSettle("Items/Chest");
    EXPECT_TRUE(comp("Items/Chest").isDone);
    EXPECT_EQ(live().currentPart, parts + 1);
    tapAndSettle("Items/Char");  // the puzzle is done: no counter
    EXPECT_FALSE(shown("HUD/Counter"));
}

struct PickStep {
    const char* piece;
    const char* picture;  // what the piece shows after the tap
    bool flag0, flag1;
    bool targetShown;
};

TEST_F(PuzzleTest, PictureCyclingFlagsEachPieceOnItsRightPictureAndRevealsTheTarget) {
    enter();
    auto& painting = comp<ActionObj_PickPic>("Items/Painting");
    // Pic0 has four pictures (right: 2), Pic1 three (right: 0, reached only by cycling back).
    const std::vector<PickStep> steps = {
        {"Items/Pic0", kPics[1], false, false, false},
        {"Items/Pic0", kPics[2], true, false, false},
        {"Items/Pic1", kPics[1], true, false, false},
        {"Items/Pic0", kPics[3], false, false, false},  // moved off its right picture
        {"Items/Pic0", kPics[0], false, false, false},  // the last picture wraps to the first
        {"Items/Pic0", kPics[1], false, false, false},
        {"Items/Pic0", kPics[2], true, false, false},
        {"Items/Pic1", kPics[2], true, false, false},
        {"Items/Pic1", kPics[0], true, true, true},
        {"Items/Pic0", kPics[3], false, true, true},    // the target stays shown
        {"Items/Pic0", kPics[0], false, true, true},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i + 1);
        tapAndSettle(steps[i].piece);
        EXPECT_EQ(picture(steps[i].piece), steps[i].picture);
        EXPECT_EQ(painting.checkState[0], steps[i].flag0);
        EXPECT_EQ(painting.checkState[1], steps[i].flag1);
        EXPECT_EQ(shown("Items/Painting"), steps[i].targetShown);
    }
    tapAndSettle("Items/Painting");
    EXPECT_TRUE(painting.isDone);
    tapAndSettle("Items/Pic1");  // once the target is done the pieces do not react
    EXPECT_EQ(picture("Items/Pic1"), kPics[0]);
}

// A press sequence and whether its last press was a wrong one.
struct SwitchCase {
    std::vector<int> presses;
    bool lastWrong;
    int pressedAfter;  // switches showing their pressed look after the sequence
};

TEST_F(PuzzleTest, OrderedSwitchesResetWithARedFlashOnAWrongPressInEveryPosition) {
    const std::vector<SwitchCase> cases = {
        {{1}, true, 0},       {{2}, true, 0},          {{0, 0}, true, 0},    {{0, 2}, true, 0},
        {{0, 1, 0}, true, 0}, {{0, 1, 1}, true, 0},    {{0, 1}, false, 2},   {{1, 0}, false, 1},  // after a reset 0 starts again
        {{0, 1, 2}, false, 3},
    };
    for (const SwitchCase& c : cases) {
        std::string name;
        for (int p : c.presses) name += std::to_string(p);
        SCOPED_TRACE(name);
        enter();
        for (size_t k = 0; k < c.presses.size(); ++k) {
            const bool last = k + 1 == c.presses.size();
            tap("Items/Switch" + std::to_string(c.presses[k]));
            if (!last) frames(200);
        }
        frames(10);  // part way into the flash
        int pressed = 0;
        for (int s = 0; s < 3; ++s) {
            const std::string path = "Items/Switch" + std::to_string(s);
            auto& sw = comp(path);
            pressed += sw.isDone;
            EXPECT_EQ(picture(path), sw.isDone ? kStar : kRing);
            EXPECT_EQ(shown(path + "/Glow"), sw.isDone);
            const engine::Color tint = comp<engine::SpriteRenderer>(path).color;
            EXPECT_EQ(tint.g < 0.9f, c.lastWrong) << path;  // every switch flashes on a wrong press
            if (c.lastWrong) {
                EXPECT_EQ(sw.currentTips, "Switch" + std::to_string(c.presses.back()) + " not done");
            }
        }
        EXPECT_EQ(pressed, c.pressedAfter);
        EXPECT_EQ(shown("Items/Safe"), c.pressedAfter == 3);
        frames(60);
        EXPECT_FLOAT_EQ(comp<engine::SpriteRenderer>("Items/Switch0").color.g, 1.0f);  // the flash fades back
    }
}

TEST_F(PuzzleTest, SolvedSwitchesStayRevealedThroughAWrongPressAndToggleOnceTheTargetIsDone) {
    enter();
    for (int s : {0, 1, 2}) tapAndSettle("Items/Switch" + std::to_string(s));
    ASSERT_TRUE(shown("Items/Safe"));
    tapAndSettle("Items/Switch2");  // a press before the target is tapped is a wrong one
    EXPECT_TRUE(shown("Items/Safe"));
    EXPECT_FALSE(comp("Items/Switch0").isDone);
    for (int s : {0, 1, 2}) tapAndSettle("Items/Switch" + std::to_string(s));
    tapAndSettle("Items/Safe");
    EXPECT_TRUE(comp("Items/Safe").isDone);
    tapAndSettle("Items/Switch1");  // now a press only toggles that switch and its light
    EXPECT_FALSE(comp("Items/Switch1").isDone);
    EXPECT_FALSE(shown("Items/Switch1/Glow"));
    EXPECT_EQ(picture("Items/Switch1"), kRing);
    EXPECT_TRUE(comp("Items/Switch0").isDone);
    tapAndSettle("Items/Switch1");
    EXPECT_TRUE(shown("Items/Switch1/Glow"));
    EXPECT_TRUE(comp("Items/Safe").isDone);
}

TEST_F(PuzzleTest, PlainSwitchLeavesTheLightsAlone) {
    enter();
    comp<ActionObj_Switch00>("Items/Switch0").ChangeStateAndCheck();
    EXPECT_TRUE(comp("Items/Switch0").isDone);
    EXPECT_FALSE(shown("Items/Switch0/Glow"));
}

TEST_F(PuzzleTest, ReEntryKeepsSolvedPuzzlesSolvedAndBringsBackTheLivePieces) {
    enter();
    tapAndSettle("Items/Piece0");  // a half-done collect-all: not saved
    for (int i = 0; i < 2; ++i) tapAndSettle("Items/Pic0");
    for (int i = 0; i < 3; ++i) tapAndSettle("Items/Pic1");
    tapAndSettle("Items/Painting");
    for (int s : {0, 1, 2}) tapAndSettle("Items/Switch" + std::to_string(s));
    tapAndSettle("Items/Safe");
    ASSERT_TRUE(comp("Items/Painting").isDone && comp("Items/Safe").isDone);

    reenter();
    EXPECT_TRUE(shown("Items/Piece0"));  // live pieces come back
    EXPECT_FALSE(shown("Items/Chest"));
    tapAndSettle("Items/Char");
    EXPECT_EQ(counterText(), "0/3");
    EXPECT_TRUE(shown("Items/Painting"));
    EXPECT_EQ(picture("Items/Painting"), kStar);
    EXPECT_EQ(picture("Items/Pic0"), kPics[2]);
    EXPECT_EQ(picture("Items/Pic1"), kPics[0]);
    EXPECT_TRUE(shown("Items/Safe"));
    for (int s = 0; s < 3; ++s) {
        const std::string path = "Items/Switch" + std::to_string(s);
        EXPECT_TRUE(comp(path).isDone);
        EXPECT_EQ(picture(path), kStar);
        EXPECT_TRUE(shown(path + "/Glow"));
    }

    for (int i = 0; i < 3; ++i) tapAndSettle("Items/Piece" + std::to_string(i));
    tapAndSettle("Items/Chest");
    reenter();  // a solved collect-all: the pieces stay gone
    EXPECT_TRUE(shown("Items/Chest"));
    EXPECT_EQ(picture("Items/Chest"), kStar);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(shown("Items/Piece" + std::to_string(i)));
}

TEST_F(PuzzleTest, CounterOfAPuzzleWithoutPiecesReadsZeroOfZero) {
    enter();
    comp<ActionObj_DriveThing>("Items/Chest").checkState.clear();
    comp<Click_HaveTips>("Items/Char").GetCrrentNum(&comp<ActionObj_DriveThing>("Items/Chest"));
    EXPECT_EQ(counterText(), "0/0");
}

}  // namespace
