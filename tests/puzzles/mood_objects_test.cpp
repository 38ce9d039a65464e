/*
 * Checks three objects that change the mood of a whole stage: a lamp lit with a tool, a sun and
 * moon that swap day and night, and weather that turns from rain to sun. A change has to reach
 * several places together, so the tests compare the look profile, animator states, shown objects,
 * sprite, tip and music. They also read the saved text and reenter the stage to tell what is
 * restored from what starts afresh. Several checks depend on game time, so frame counts and time
 * scale matter.
 */
#include <nlohmann/json.hpp>

#include "game/play/AudioManager.h"
#include "game/puzzles/ActionObj_ForLight_00.h"
#include "game/puzzles/ActionObj_ShowOtherState.h"
#include "game/puzzles/ChangeThePost.h"
#include "puzzles/mood_test_support.h"

namespace {

// Returns a copy of one stage's entry, so it outlives the parsed text. An index past the end gives
// null instead of an error, because the non-const [] fills the gap; the mistake then surfaces
// where the caller converts a field, as get<bool>() throws on null.
nlohmann::json savedStage(const std::string& text, int stage) { return nlohmann::json::parse(text)["dataList"][stage]; }

// ---- the lamp ----

TEST_F(MoodTest, LampWithoutItsToolKeepsTheStageDarkAndSaysWhatIsMissing) {
    enter(kLamp);
    take("Items/Rope");  // a tool, but not the one the lamp needs
    tap("Items/Lamp");
    auto* lamp = obj("Items/Lamp").getComponent<ActionObj_ForLight_00>();
    EXPECT_FALSE(lamp->isDone);
    EXPECT_FALSE(live().haveUsingObject[0]);
    EXPECT_EQ(profile(), "Profiles/Dark.json");
    EXPECT_EQ(stateOf("GlobalLight"), "off");
    EXPECT_TRUE(shown("MouseLight"));
    EXPECT_TRUE(shown("Items/Lamp/Need"));
    EXPECT_EQ(lamp->currentTips, "dark");
    // The rope lies in slot 0 and must not be marked as used by a failed attempt.
    EXPECT_FALSE(live().isUsingItem[0]);
}

// The rope takes slot 0 and the match slot 1, so the lamp has to look past a tool that does not
// fit and mark the slot that does.
TEST_F(MoodTest, LampLitByTheToolInTheSecondBagSlotSwitchesTheLookAndThePointerLight) {
    enter(kLamp);
    take("Items/Rope");
    take("Items/Match");
    // Read after the pickups, so the difference measured below belongs to the lamp alone.
    const int parts = live().currentPart;
    tap("Items/Lamp");
    auto* lamp = obj("Items/Lamp").getComponent<ActionObj_ForLight_00>();
    EXPECT_TRUE(lamp->isDone);
    EXPECT_EQ(profile(), "Profiles/Lit.json");
    EXPECT_EQ(stateOf("GlobalLight"), "stage05_globalLight_on");
    EXPECT_FALSE(shown("MouseLight"));
    EXPECT_FALSE(shown("Items/Lamp/Need"));
    EXPECT_EQ(lamp->currentTips, "lit");
    EXPECT_EQ(spriteOf("Items/Lamp"), "Sprites/Play/star.svg");
    EXPECT_FALSE(live().isUsingItem[0]);
    EXPECT_TRUE(live().isUsingItem[1]);
    EXPECT_EQ(live().currentPart, parts + 1);
    // The part's write carries the done flag.
    EXPECT_TRUE(savedStage(saveText(), 5)["haveUsingObject"][0].get<bool>());

    settle();
    tap("Items/Lamp");  // done, the bulb still in the bag: lit again, no second part
    EXPECT_EQ(profile(), "Profiles/Lit.json");
    EXPECT_EQ(live().currentPart, parts + 1);
    EXPECT_FALSE(shown("Items/Lamp/Need"));
}

TEST_F(MoodTest, LampRestoreHandlerRelightsADoneStageAndDarkensAnUndoneOne) {
    enter(kLamp);
    take("Items/Match");
    take("Items/Lamp");
    reenter(kLamp);
    auto* lamp = obj("Items/Lamp").getComponent<ActionObj_ForLight_00>();
    EXPECT_TRUE(lamp->isDone);
    EXPECT_EQ(profile(), "Profiles/Lit.json");
    EXPECT_EQ(stateOf("GlobalLight"), "stage05_globalLight_on");
    EXPECT_FALSE(shown("MouseLight"));
    EXPECT_EQ(spriteOf("Items/Lamp"), "Sprites/Play/star.svg");
    EXPECT_EQ(lamp->currentTips, "lit");

    // The flag is cleared by hand while the stage is still lit. The handler must therefore put the
    // dark look back itself, not merely skip the lit one.
    lamp->isDone = false;
    lamp->InitStateForLight();
    EXPECT_EQ(profile(), "Profiles/Dark.json");
    EXPECT_EQ(spriteOf("Items/Lamp"), "Sprites/Play/ring.svg");
    EXPECT_EQ(lamp->currentTips, "dark");
}

// ---- the sun and the moon ----

struct DayNight {
    bool night;
    const char* profile;
};

TEST_F(MoodTest, SunAndMoonDoneWithTheToolIsWrittenAtOnceAndThenSwapsDayAndNight) {
    enter(kSunMoon);
    auto* sm = obj("Items/SunMoon").getComponent<ActionObj_ShowOtherState>();
    // The same two checks serve every stage of the test, so the label is needed to tell which one
    // failed.
    auto expectDay = [&](const DayNight& d, const char* when) {
        EXPECT_EQ(sm->changeState, d.night) << when;
        EXPECT_EQ(profile(), d.profile) << when;
    };
    expectDay({false, "Profiles/Day.json"}, "at the start");
    EXPECT_TRUE(shown("Day"));
    EXPECT_FALSE(shown("Night"));

    take("Items/SunMoon");  // no wand yet
    EXPECT_FALSE(sm->isDone);
    EXPECT_TRUE(shown("Items/SunMoon/Need"));
    EXPECT_FALSE(shown("Gear"));
    // A tap without the wand must not swap day and night either.
    expectDay({false, "Profiles/Day.json"}, "after a tap without the tool");

    // The bag now holds the stone in slot 0 and the two wands in slots 1 and 2; both wands fit,
    // and the lower slot is to be used.
    take("Items/Stone");
    take("Items/Wand");
    take("Items/Wand2");
    const int parts = live().currentPart;
    // A plain tap, because the checks below need the switch it starts to be still running.
    tap("Items/SunMoon");
    EXPECT_TRUE(sm->isDone);
    EXPECT_TRUE(shown("Gear"));
    EXPECT_EQ(sm->currentTips, "awake");
    // Only the first matching slot is used.
    EXPECT_FALSE(live().isUsingItem[0]);
    EXPECT_TRUE(live().isUsingItem[1]);
    EXPECT_FALSE(live().isUsingItem[2]);
    EXPECT_EQ(live().currentPart, parts + 1);
    EXPECT_TRUE(savedStage(saveText(), 11)["haveUsingObject"][0].get<bool>());
    // The completing tap also switches to night.
    expectDay({true, "Profiles/Night.json"}, "after the completing tap");
    EXPECT_TRUE(shown("Night"));
    // The day leaves through its hide animation, so the animator state is checked here and not
    // whether the object is shown.
    EXPECT_EQ(stateOf("Day"), "stage11_sunBg_00_hide");
    EXPECT_TRUE(sm->switching());

    frames(20);
    tap("Items/SunMoon");  // inside waitTime: dropped
    expectDay({true, "Profiles/Night.json"}, "a tap during the switch");
    // Together with the 20 frames before the dropped tap this makes 60. Had that tap restarted the
    // wait, 40 frames would not be enough and the next check would fail.
    frames(40);            // 1 s has passed since the switch began
    EXPECT_FALSE(sm->switching());
    tap("Items/SunMoon");
    expectDay({false, "Profiles/Day.json"}, "a tap after the switch");
    EXPECT_TRUE(shown("Day"));
    EXPECT_EQ(stateOf("Night"), "stage11_moonBg_00_hide");
    // Swapping back to day is no new completion, so the part count stays where the first tap left
    // it.
    EXPECT_EQ(live().currentPart, parts + 1);
}

TEST_F(MoodTest, SunAndMoonWithoutAnyToolIsNotSavedAndNeverSwitches) {
    enter(kSunMoon);
    // The whole text is kept for comparison, so a change in any field of the save would be
    // noticed, not just one in the done flag.
    const std::string before = saveText();
    auto* sm = obj("Items/SunMoon").getComponent<ActionObj_ShowOtherState>();
    for (int i = 0; i < 3; ++i) take("Items/SunMoon");
    EXPECT_FALSE(sm->isDone);
    EXPECT_FALSE(sm->switching());
    EXPECT_FALSE(sm->changeState);
    EXPECT_EQ(sm->currentTips, "asleep");
    EXPECT_EQ(saveText(), before);
}

// The done flag comes back from the save, but the night and the running switch do not: the stage
// opens by day and accepts a tap at once.
TEST_F(MoodTest, SunAndMoonReenteredAfterItWasDoneStartsByDayAndSwitchesAgain) {
    enter(kSunMoon);
    take("Items/Wand");
    tap("Items/SunMoon");
    ASSERT_EQ(profile(), "Profiles/Night.json");
    reenter(kSunMoon);  // left at night, in the middle of a switch
    auto* sm = obj("Items/SunMoon").getComponent<ActionObj_ShowOtherState>();
    EXPECT_TRUE(sm->isDone);
    EXPECT_FALSE(sm->changeState);
    EXPECT_FALSE(sm->switching());
    EXPECT_EQ(profile(), "Profiles/Day.json");
    EXPECT_TRUE(shown("Day"));
    EXPECT_FALSE(shown("Night"));
    EXPECT_TRUE(shown("Gear"));
    EXPECT_EQ(spriteOf("Items/SunMoon"), "Sprites/Play/star.svg");
    tap("Items/SunMoon");
    EXPECT_TRUE(sm->changeState);
    EXPECT_EQ(profile(), "Profiles/Night.json");
}

TEST_F(MoodTest, DayNightSwitchHoldsWhileTimeIsFrozen) {
    enter(kSunMoon);
    take("Items/Wand");
    tap("Items/SunMoon");
    auto* sm = obj("Items/SunMoon").getComponent<ActionObj_ShowOtherState>();
    eng.setTimeScale(0);
    // This is twice the length of the switch in frames, so a wait that counted frames or real time
    // would have run out.
    frames(120);
    EXPECT_TRUE(sm->switching());
    eng.setTimeScale(1);
    // The wait goes on from where it was frozen; 60 frames make up the full second and one more
    // lets the end be noticed.
    frames(61);
    EXPECT_FALSE(sm->switching());
}

// ---- the weather ----

struct WeatherCase {
    int parts;
    bool sun;
};

// 17 is the last count with rain and 18 the first with sun. 25 jumps past the limit, so a test for
// exactly 18 would fail. Entering again for each case clears the weather of the one before.
TEST_F(MoodTest, WeatherTurnsToSunByItselfFromEighteenParts) {
    for (const WeatherCase c : {WeatherCase{17, false}, WeatherCase{18, true}, WeatherCase{25, true}}) {
        enter(kWeather);
        live().currentPart = c.parts;
        // No tap is made: the weather has to notice the new count by itself while frames pass.
        frames(2);
        auto* w = obj("Items/Weather").getComponent<ChangeThePost>();
        const std::string when = std::to_string(c.parts) + " parts";
        EXPECT_EQ(w->isDone, c.sun) << when;
        EXPECT_EQ(profile(), c.sun ? "Profiles/Sun.json" : "Profiles/Rain.json") << when;
        EXPECT_EQ(shown("Rain"), !c.sun) << when;
        EXPECT_EQ(shown("StreetLights"), !c.sun) << when;
        EXPECT_EQ(stateOf("RainCloud"), c.sun ? "CloudRain_hide" : "shown") << when;
        EXPECT_EQ(stateOf("SunCloud"), c.sun ? "CloudSun_show" : "shown") << when;
        EXPECT_EQ(stateOf("GlobalLight"), c.sun ? "stage03_light_in_sun" : "off") << when;
        EXPECT_EQ(spriteOf("Items/Weather"), c.sun ? "Sprites/Play/sun.svg" : "Sprites/Play/ring.svg") << when;
        EXPECT_EQ(AudioManager::instance->BGMSource->clip.path(), c.sun ? "Sounds/click.wav" : "Sounds/open.wav") << when;
        EXPECT_FALSE(live().haveUsingObject[0]) << "the sun is never saved";
    }
}

TEST_F(MoodTest, WeatherTappedEarlyTurnsOnceAndTheEighteenthPartChangesNothingMore) {
    enter(kWeather);
    EXPECT_EQ(profile(), "Profiles/Rain.json");
    take("Items/Weather");
    EXPECT_EQ(profile(), "Profiles/Sun.json");
    EXPECT_EQ(AudioManager::instance->BGMSource->clip.path(), "Sounds/click.wav");
    // This tap and the 18 parts set next are two separate chances for a second switch, and neither
    // may take effect.
    take("Items/Weather");
    live().currentPart = 18;
    frames(2);
    // A second switch would have toggled the music back.
    EXPECT_EQ(AudioManager::instance->BGMSource->clip.path(), "Sounds/click.wav");
    EXPECT_EQ(profile(), "Profiles/Sun.json");
}

// The tap's sun is not saved, so a reentry decides by the part count alone: one part gives rain,
// 18 give sun.
TEST_F(MoodTest, WeatherAfterAReentryFollowsTheRestoredPartsNotTheEarlierTap) {
    enter(kWeather);
    take("Items/Part0");
    take("Items/Weather");
    reenter(kWeather);
    EXPECT_EQ(profile(), "Profiles/Rain.json") << "one part restored: rain again";
    EXPECT_TRUE(shown("Rain"));

    // Setting the live count does not write it; the real part taken next brings it to 18 and saves
    // it.
    live().currentPart = 17;
    take("Items/Part1");  // the 18th part, written with the tap
    // Asserted first, so that a failure further down points to the weather and not to the save.
    ASSERT_EQ(savedStage(saveText(), 3)["currentPart"], 18);
    reenter(kWeather);
    frames(1);
    EXPECT_EQ(profile(), "Profiles/Sun.json");
    EXPECT_FALSE(shown("Rain"));
}

}  // namespace
