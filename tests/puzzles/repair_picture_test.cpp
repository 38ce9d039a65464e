/*
 * Taps parts, or sets their count directly, and compares the sprite path of HUD/Repair with the
 * picture expected for that count. The expected picture comes from a table written out here, not
 * from the thresholds held by ChangeStateImg. The picture is first set after a delay, so a test
 * that enters or re-enters a stage has to let frames run before the count shows.
 */
#include "game/puzzles/ChangeStateImg.h"
#include "puzzles/mood_test_support.h"

namespace {

// Thresholds 3, 6, 9, 12, 15 over the pictures gear, paw, ring, sparkle, star; below 3 the scene's bubble.
const char* expectedPicture(int parts) {
    // Tested from the highest down, so 10 parts fail 15 and 12 and stop at 9, the ring.
    if (parts >= 15) return "Sprites/Play/star.svg";
    if (parts >= 12) return "Sprites/Play/sparkle.svg";
    if (parts >= 9) return "Sprites/Play/ring.svg";
    if (parts >= 6) return "Sprites/Play/paw.svg";
    if (parts >= 3) return "Sprites/Play/gear.svg";
    return "Sprites/Play/bubble.svg";
}

TEST_F(MoodTest, RepairPictureFollowsEveryPartTakenInStageSeven) {
    enter(kRepair);
    frames(80);  // past the delayed first look
    EXPECT_EQ(imageOf("HUD/Repair"), expectedPicture(0));
    for (int i = 0; i < 16; ++i) {
        take("Items/Part" + std::to_string(i));
        ASSERT_EQ(live().currentPart, i + 1);
        EXPECT_EQ(imageOf("HUD/Repair"), expectedPicture(i + 1)) << i + 1 << " parts";
    }
}

TEST_F(MoodTest, RepairPictureHighestReachedIndexWinsWhenThresholdsAreOutOfOrder) {
    enter(kRepair);
    ChangeStateImg& repair = *ChangeStateImg::Instance;
    // With 3 parts just index 1 (limit 2) is reached; with 6, indexes 0 and 1 are, and the later
    // one wins, so both show the paw.
    repair.progressShowImg = {5, 2, 8, 11, 14};
    const struct {
        int parts;
        const char* picture;
    } cases[] = {{1, "Sprites/Play/bubble.svg"}, {3, "Sprites/Play/paw.svg"}, {6, "Sprites/Play/paw.svg"},
                 {9, "Sprites/Play/ring.svg"}, {20, "Sprites/Play/star.svg"}};
    for (const auto& c : cases) {
        repair.ChangeImgForRepair(c.parts);
        EXPECT_EQ(imageOf("HUD/Repair"), c.picture) << c.parts << " parts";
    }
}

TEST_F(MoodTest, RepairPictureOfAReenteredStageShowsTheRestoredCountAfterItsDelay) {
    enter(kRepair);
    for (int i = 0; i < 10; ++i) take("Items/Part" + std::to_string(i));
    reenter(kRepair);
    EXPECT_EQ(live().currentPart, 10);
    EXPECT_EQ(imageOf("HUD/Repair"), expectedPicture(0));
    // The step inside reenter counts too, which makes 71 frames here.
    frames(70);  // 1.18 s
    EXPECT_EQ(imageOf("HUD/Repair"), expectedPicture(0));
    frames(6);   // 1.28 s
    EXPECT_EQ(imageOf("HUD/Repair"), expectedPicture(10));
}

TEST_F(MoodTest, RepairPictureOutsideStageSevenIgnoresTheCount) {
    enter(kWeather);
    live().currentPart = 18;
    frames(90);
    EXPECT_EQ(imageOf("HUD/Repair"), "Sprites/Play/bubble.svg");
}

}  // namespace
