// The garden stage: the two growing plants, their sun parts, and the controller's pictures and day-night cycle,
// over a small garden scene driven by taps.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/render/post_process_volume.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/play/AudioManager.h"
#include "game/play/CountDownForSunPart.h"
#include "game/play/PoolManager.h"
#include "game/puzzles/garden/ActionObj_AlienPlant.h"
#include "game/puzzles/garden/ActionObj_SunFlower.h"
#include "game/puzzles/garden/GardenStateController.h"
#include "play/play_test_support.h"

namespace {

// The scene's build index. The garden's record in the save file has another number, dataList[12].
constexpr int kGardenBuild = 2;
// In order of growth. The alien plant moves through them while growing; the sunflower reaches the
// third when fully grown and the fourth once its suns are used up.
const char* const kPictures[] = {"Sprites/Play/ring.svg", "Sprites/Play/gear.svg", "Sprites/Play/star.svg",
                                 "Sprites/Play/sun.svg"};
const char* const kDecorPictures[] = {"Sprites/Play/paw.svg", "Sprites/Play/sparkle.svg", "Sprites/Play/bubble.svg"};

// Helpers look objects up by path at each call instead of keeping references, because a re-entry
// loads the scene again and replaces them.
class GardenTest : public PlayTest {
protected:
    void enterGarden() { enter(kGardenBuild); }
    // Leaves and comes back, keeping the save file.
    void reenter() {
        // Loads the scene directly instead of through enter(), so the plants are restored from
        // what the previous visit saved; the frame after it lets the new scene start.
        eng.loadSceneNow(kGardenBuild);
        eng.step(kFrame);
    }
    ActionObj_AlienPlant& alien() { return *obj("Items/Alien").getComponent<ActionObj_AlienPlant>(); }
    ActionObj_SunFlower& sunflower() { return *obj("Items/Sunflower").getComponent<ActionObj_SunFlower>(); }
    GardenStateController& garden() { return *GardenStateController::instance; }
    std::string picture(const std::string& path) { return obj(path).getComponent<engine::SpriteRenderer>()->sprite.path(); }
    std::string sunCount() { return obj("Items/Sunflower/Count").getComponent<engine::Text>()->text(); }
    nlohmann::json saved() { return nlohmann::json::parse(saveText()); }

    // Runs small frames until the plant's growth reaches `step` (frame counts differ with rounding).
    template <class Plant>
    void growTo(Plant& plant, int step) {
        // Steps of 0.01 are fine enough to stop on a given growth number, and the assertion below
        // catches a number that was jumped over. The guard ends the loop after 1000 seconds of
        // steps if the plant never grows.
        for (int guard = 0; plant.growState < step && guard < 100000; ++guard) eng.step(0.01);
        ASSERT_EQ(plant.growState, step);
    }
    void seconds(double s) {
        // The small margin absorbs the rounding of repeated additions, which could otherwise add a
        // step: seconds(0.2) runs 4 steps and seconds(6) runs 120.
        for (double t = 0; t < s - 1e-9; t += 0.05) eng.step(0.05);
    }
    // The suns lying in the garden now.
    std::vector<engine::GameObject*> suns() {
        std::vector<engine::GameObject*> out;
        // Searches the scene's root objects, without their children. Inactive ones are skipped, so
        // a sun that has been taken no longer counts.
        for (auto& root : eng.activeScene().roots())
            if (root->getComponent<CountDownForSunPart>() && root->activeSelf()) out.push_back(root.get());
        return out;
    }
    void takeSuns() {
        // Lists the suns again for each tap, since a taken one drops out and the others may have
        // moved. The limit of 20 turns a sun that cannot be taken into a failed assertion instead
        // of an endless loop.
        for (int guard = 0; !suns().empty() && guard < 20; ++guard) tapWorld(suns().front()->transform().position().xy());
        ASSERT_TRUE(suns().empty());
    }
    void pickUpCan() { tap("Items/Can"); }
    // The can has to be picked up first, as the sunflower refuses to start without it. On return
    // the first sun is already out.
    void growSunflowerFully() {
        pickUpCan();
        tap("Items/Sunflower");
        growTo(sunflower(), 100);
    }
};

TEST_F(GardenTest, AlienPlantGrowsOnceEnoughPartsAreCountedAndShowsItsTargetThroughTheBands) {
    enterGarden();
    // With no part counted yet the tap is refused: the plant shows its sign and its hint but does
    // not start.
    tap("Items/Alien");
    EXPECT_FALSE(alien().isDone);
    EXPECT_TRUE(obj("Items/Alien/Need").activeSelf());
    EXPECT_EQ(alien().currentTips, "it wants a seed");

    tap("Items/Seed");  // currentPart reaches needSunCanGrow: equal is enough
    tap("Items/Alien");
    EXPECT_TRUE(alien().isDone);
    // Slot 0 belongs to the alien plant and slot 1 to the sunflower, here and in plantGrowState.
    EXPECT_TRUE(saved()["dataList"][12]["haveUsingObject"][0].get<bool>());
    EXPECT_EQ(live().currentPart, 1) << "the parts are counted, not spent";
    EXPECT_TRUE(obj("Items/Alien/Need").activeSelf()) << "the sign is never hidden by the plant";
    EXPECT_TRUE(obj("Bars/AlienBar").activeSelf());
    EXPECT_TRUE(obj("Items/Alien/Pour").activeSelf());
    EXPECT_FLOAT_EQ(obj("Bars/AlienBar").transform().position().y, obj("Items/Alien").transform().position().y + 1);

    // The steps sit on both sides of each change: 25 and 26, 50 and 51, 75 and 76. The last
    // picture is already up at 99, before the growth is complete.
    const struct {
        int step;
        int picture;
    } bands[] = {{1, 0}, {25, 0}, {26, 1}, {50, 1}, {51, 2}, {75, 2}, {76, 3}, {99, 3}};
    for (const auto& b : bands) {
        SCOPED_TRACE(b.step);
        growTo(alien(), b.step);
        EXPECT_EQ(picture("Items/Alien"), kPictures[b.picture]);
        EXPECT_FLOAT_EQ(obj("Bars/AlienBar/fill").getComponent<engine::Image>()->fillAmount(), b.step / 100.0f);
        EXPECT_FALSE(obj("Items/Bloom").activeSelf());
    }
    // Completion swaps the growing signs for the grown ones: the target and the glow appear, the
    // pouring and the bar go. Saving sets this plant's flag and leaves the other's alone.
    growTo(alien(), 100);
    EXPECT_TRUE(alien().isGrowDone);
    EXPECT_TRUE(obj("Items/Bloom").activeSelf());
    EXPECT_TRUE(obj("Items/Alien/Glow").activeSelf());
    EXPECT_FALSE(obj("Items/Alien/Pour").activeSelf());
    EXPECT_FALSE(obj("Bars/AlienBar").activeSelf());
    EXPECT_TRUE(saved()["plantGrowState"][0].get<bool>());
    EXPECT_FALSE(saved()["plantGrowState"][1].get<bool>());
}

TEST_F(GardenTest, SunflowerNeedsTheToolThenMakesASunEveryFiveSecondsOfGameTimeUpToItsQuota) {
    enterGarden();
    tap("Items/Sunflower");
    EXPECT_FALSE(sunflower().isDone);
    EXPECT_TRUE(obj("Items/Sunflower/Need").activeSelf());
    EXPECT_EQ(sunflower().currentTips, "it is thirsty");

    pickUpCan();
    tap("Items/Sunflower");
    EXPECT_TRUE(sunflower().isDone);
    const nlohmann::json atStart = saved()["dataList"][12];
    EXPECT_TRUE(atStart["haveUsingObject"][1].get<bool>());
    EXPECT_TRUE(atStart["isUsingItem"][0].get<bool>());
    // The sunflower changes picture once while growing, between 45 and 46, and then waits for 100.
    for (const auto& [step, shown] : std::vector<std::pair<int, int>>{{45, 0}, {46, 1}, {99, 1}}) {
        growTo(sunflower(), step);
        EXPECT_EQ(picture("Items/Sunflower"), kPictures[shown]) << step;
    }
    EXPECT_EQ(sunCount(), "0") << "before production";
    growTo(sunflower(), 100);
    EXPECT_EQ(picture("Items/Sunflower"), kPictures[2]);
    EXPECT_TRUE(saved()["plantGrowState"][1].get<bool>());
    EXPECT_FALSE(obj("Bars/SunBar").activeSelf());

    // The first sun comes at once, three units above the plant, then flies off.
    ASSERT_EQ(suns().size(), 1u);
    // The quota is ten and the label shows what is left, so the first sun brings it to 9.
    EXPECT_EQ(sunCount(), "9");
    // 4.9 and then 0.2 seconds bracket the five-second interval: no second sun before it, one just
    // after.
    seconds(4.9);
    EXPECT_EQ(suns().size(), 1u);
    seconds(0.2);
    EXPECT_EQ(suns().size(), 2u);
    EXPECT_EQ(sunCount(), "8");

    eng.setTimeScale(0);  // a frozen game clock makes no sun
    seconds(20);
    EXPECT_EQ(suns().size(), 2u);
    eng.setTimeScale(1);

    // A taken sun counts a part and sets no flag.
    takeSuns();
    // No seed was taken in this test, so the two parts are the two suns.
    EXPECT_EQ(live().currentPart, 2);
    EXPECT_FALSE(saved()["dataList"][12]["onlyHavePart"][0].get<bool>());
    // Sun n comes 5 × (n − 1) seconds after the first. The clock goes from just over 5 to just
    // over 45 seconds, so the tenth sun, due at 45, is out, while the end of production, due at
    // 50, is still ahead.
    seconds(40);
    EXPECT_EQ(sunCount(), "0");
    EXPECT_FALSE(sunflower().allSunIsMaked) << "production ends five seconds after the last sun";
    seconds(5);
    EXPECT_TRUE(sunflower().allSunIsMaked);
    EXPECT_EQ(picture("Items/Sunflower"), kPictures[3]);
    takeSuns();
    // The eight suns made since the last collection join the two already counted.
    EXPECT_EQ(live().currentPart, 10);
    seconds(20);
    EXPECT_TRUE(suns().empty());
    tap("Items/Sunflower");
    EXPECT_EQ(sunflower().currentTips, "all suns made, again") << "the saved language's text in the first visit too";
}

// What a re-entry rebuilds from the done flag and the grown flag, at each point of growth.
TEST_F(GardenTest, ReentryRebuildsEachPlantFromItsDoneAndGrownFlags) {
    enterGarden();
    reenter();  // not started
    EXPECT_FALSE(alien().isDone);
    EXPECT_EQ(picture("Items/Alien"), kPictures[0]);
    EXPECT_EQ(alien().currentTips, "it wants a seed");

    tap("Items/Seed");
    tap("Items/Alien");
    pickUpCan();
    tap("Items/Sunflower");
    growTo(alien(), 60);
    reenter();  // growing: the growth starts again from the beginning
    EXPECT_TRUE(alien().isDone);
    EXPECT_FALSE(alien().isGrowDone);
    // Just the done and grown flags survive, not the growth number, so a plant left at 60 starts
    // from 0 with its first picture.
    EXPECT_EQ(alien().growState, 0);
    EXPECT_EQ(picture("Items/Alien"), kPictures[0]);
    EXPECT_EQ(alien().currentTips, "it grows");
    EXPECT_TRUE(sunflower().isDone);
    growTo(alien(), 100);
    growTo(sunflower(), 100);
    EXPECT_EQ(suns().size(), 1u);

    // One of ten suns is taken before leaving, so nine are still owed. The first of them comes out
    // at once on return, which is why the count below reads 8.
    takeSuns();
    reenter();  // grown, its target not found yet; the sunflower makes the suns not yet taken
    EXPECT_TRUE(alien().isGrowDone);
    EXPECT_EQ(picture("Items/Alien"), kPictures[3]);
    EXPECT_TRUE(obj("Items/Bloom").activeSelf());
    EXPECT_TRUE(obj("Items/Alien/Glow").activeSelf());
    EXPECT_EQ(picture("Items/Sunflower"), kPictures[2]);
    EXPECT_EQ(sunCount(), "8");
    EXPECT_EQ(sunflower().finTips, "all suns made, again") << "the restore takes the saved language's text";

    // Nine rounds for the nine suns still owed. Each wait of five seconds brings the next one, and
    // with the seed and the sun taken earlier the parts reach 2 + 9 = 11.
    for (int i = 0; i < 9; ++i) {
        takeSuns();
        seconds(5);
    }
    EXPECT_EQ(live().currentPart, 11);
    reenter();  // quota reached: no sun, the last picture at once
    EXPECT_TRUE(suns().empty());
    EXPECT_TRUE(sunflower().allSunIsMaked);
    EXPECT_EQ(picture("Items/Sunflower"), kPictures[3]);
    EXPECT_EQ(sunCount(), "0");
}

// Counterpart of the re-entry above, where the target had not been found and was shown again: a
// found one must not come back with the grown plant.
TEST_F(GardenTest, AGrownAlienPlantKeepsItsFoundTargetHiddenOnReentry) {
    enterGarden();
    tap("Items/Seed");
    tap("Items/Alien");
    growTo(alien(), 100);
    tap("Items/Bloom");
    reenter();
    EXPECT_EQ(picture("Items/Alien"), kPictures[3]);
    EXPECT_FALSE(obj("Items/Bloom").activeSelf());
}

TEST_F(GardenTest, ClearingTheGardenNeedsTheTenSuns) {
    enterGarden();
    // One seed and ten suns.
    EXPECT_EQ(live().maxPart, 11);
    tap("Items/Seed");
    tap("Items/Alien");
    growTo(alien(), 100);
    // The target is found before the suns are collected, so the missing suns are what holds the
    // clear back.
    tap("Items/Bloom");
    growSunflowerFully();
    // The check runs before the sun of that round is taken, so it covers 0 to 9 suns collected.
    // The tenth brings the parts from 10 to 11 and clears the stage.
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(saved()["dataList"][12]["isFinish"].get<bool>()) << i;
        takeSuns();
        seconds(5);
    }
    EXPECT_TRUE(saved()["dataList"][12]["isFinish"].get<bool>());
}

// The five groups' pictures by completion: picture 1 from the first threshold, 2 from the second.
TEST_F(GardenTest, PlantGroupsFollowTheirThresholds) {
    enterGarden();
    // Values lie just below and on a threshold where possible: the first group changes between
    // 9.99 and 10, the last between 49.99 and 50. 140 shows that a percentage above 100 keeps the
    // last picture.
    const struct {
        float percent;
        std::array<int, 5> pictures;
    } cases[] = {
        {0, {0, 0, 0, 0, 0}},      {9.99f, {0, 0, 0, 0, 0}},  {10, {1, 0, 0, 0, 0}},  {49.99f, {1, 1, 1, 1, 0}},
        {50, {1, 1, 1, 1, 1}},     {62, {2, 1, 1, 1, 1}},     {84.99f, {2, 2, 2, 1, 1}}, {92, {2, 2, 2, 2, 2}},
        {140, {2, 2, 2, 2, 2}},
    };
    const char* const groups[] = {"Decor/P0", "Decor/P1", "Decor/P2", "Decor/P3", "Decor/P4a"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        garden().InitGrowPlantState();  // back to picture 0
        garden().CheckFlowerStateForInit(c.percent);
        for (int g = 0; g < 5; ++g) EXPECT_EQ(picture(groups[g]), kDecorPictures[c.pictures[g]]) << groups[g];
        EXPECT_EQ(picture("Decor/P4b"), picture("Decor/P4a")) << "every element of a group";
    }
    // The same percentage as last applied changes nothing; a new one applies.
    garden().InitGrowPlantState();
    // Stored by hand so that the call with 30 counts as a repeat. The pictures were just reset, so
    // a call that applied anything would show; 30.01 differs, is applied and becomes the stored
    // value.
    garden().lastGrow = 30;
    garden().CheckFlowerState(30);
    EXPECT_EQ(picture("Decor/P2"), kDecorPictures[0]);
    garden().CheckFlowerState(30.01f);
    EXPECT_EQ(picture("Decor/P2"), kDecorPictures[1]);
    EXPECT_FLOAT_EQ(garden().lastGrow, 30.01f);
}

// A whole cycle and the first step of the next: the profile, the one phase object shown, the ambience clip.
TEST_F(GardenTest, DayNightCycleStepsEverySixSecondsThroughItsPhases) {
    enterGarden();
    engine::PostProcessVolume& look = *obj("Look").getComponent<engine::PostProcessVolume>();
    EXPECT_EQ(look.profile.path(), "Profiles/morning.json") << "the stage start sets the morning look";
    const char* const phases[] = {"Phases/Morning", "Phases/Day", "Phases/Nightfall", "Phases/Dark"};
    struct Expect {
        int step;
        const char* profile;
        int phase;        // index into phases
        const char* eax;  // ambience clip after the step, "" when the step leaves it
    };
    // Steps count from the stage start. Rows sit around the changes at 10, 35, 43 and 65, and
    // around 8/9 and 62/63, where the ambience stops being set. At step 64 the counter is back to
    // 0 but the dark look stays; morning returns with step 65, when the counter is 1.
    const Expect expected[] = {
        {1, "Profiles/morning.json", 0, "Sounds/open.wav"},  {8, "Profiles/morning.json", 0, "Sounds/open.wav"},
        {9, "Profiles/morning.json", 0, ""},                 {10, "Profiles/day.json", 1, ""},
        {33, "Profiles/day.json", 1, ""},                    {34, "Profiles/day.json", 1, ""},
        {35, "Profiles/nightfall.json", 2, ""},              {41, "Profiles/nightfall.json", 2, ""},
        {42, "Profiles/nightfall.json", 2, ""},              {43, "Profiles/dark.json", 3, "Sounds/click.wav"},
        {62, "Profiles/dark.json", 3, "Sounds/click.wav"},   {63, "Profiles/dark.json", 3, ""},
        {64, "Profiles/dark.json", 3, ""},                   {65, "Profiles/morning.json", 0, "Sounds/open.wav"},
    };
    engine::AudioSource& ambience = *obj("Managers/Ambience").getComponent<engine::AudioSource>();
    int step = 0;
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.step);
        // Emptied before each row, so a path found afterwards was set by a step since the previous
        // row. Row 33 thus shows that steps 11 to 33 left the clip alone.
        ambience.clip = {};
        while (step < e.step) {
            // Six seconds make one step of the cycle. The count carries on from row to row, so the
            // rows must stay in ascending order.
            seconds(6);
            ++step;
        }
        EXPECT_EQ(garden().currentTime, e.step == 64 ? 0 : e.step % 64);
        EXPECT_EQ(look.profile.path(), e.profile);
        for (int p = 0; p < 4; ++p) EXPECT_EQ(obj(phases[p]).activeSelf(), p == e.phase) << phases[p];
        EXPECT_EQ(garden().isDay, e.phase <= 1);
        EXPECT_EQ(ambience.clip.path(), e.eax);
    }
}

TEST_F(GardenTest, SpecialObjectsShowOnlyPastHalfCompletionByDayOrNight) {
    enterGarden();
    // With 10000 parts a single one is 0.01 percent, so 5000 is exactly half and 5001 just past
    // it.
    live().maxPart = 10000;
    const struct {
        int parts;
        bool night;
        bool butterflies, fireflies;
    } cases[] = {
        {5000, false, false, false}, {5001, false, true, false}, {5001, true, false, true}, {5000, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parts);
        live().currentPart = c.parts;
        // Lets the controller take one step with the new count. Night rows then go on until isDay
        // turns false, at nightfall. The cycle is not reset between rows, so the day rows come
        // first; the last row is one step further into the same night.
        seconds(6);
        while (c.night && garden().isDay) seconds(6);
        EXPECT_EQ(obj("Specials/Butterflies").activeSelf(), c.butterflies);
        EXPECT_EQ(obj("Specials/Fireflies").activeSelf(), c.fireflies);
    }
}

}  // namespace
