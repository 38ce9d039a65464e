/*
 * Plays touches and mouse moves at fixed points of a loaded scene and checks how the button,
 * toggle and slider respond. Input is queued first and handled when a frame runs, so checks follow
 * a frame or a direct setter call. Results are read from the controls and from the shared journal,
 * whose entries are compared in order where the sequence of events matters.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using testing_support::journal;
using Journal = std::vector<std::string>;

// Screen places of the controls scene (1000 x 500).
constexpr Vec2 kPlay{200, 250}, kPlayEdge{110, 210}, kLocked{500, 250}, kMusic{800, 250}, kNowhere{950, 20};
constexpr Vec2 kJP{600, 425};

class ControlsTest : public testing_support::UiTest {
protected:
    ControlsTest() { load(0); }
};

// The engine and scene live on from case to case, so the journal is emptied before each one, and
// the closing release leaves the finger up for the next.
TEST_F(ControlsTest, ButtonClicksOnlyWhenDownAndUpLandOnTheSameInteractableButton) {
    struct Case {
        const char* name;
        Vec2 down, up;
        int finger;
        Journal expected;
    };
    const std::vector<Case> cases = {
        {"down and up on it", kPlay, kPlay, 0, {"Play:enter", "Play:down", "Play:up", "bound:click", "Play:exit"}},
        {"on its label and its edge", kPlayEdge, kPlay, 2, {"Play:enter", "Play:down", "Play:up", "bound:click", "Play:exit"}},
        {"slides off before the release", kPlay, kNowhere, 0, {"Play:enter", "Play:down", "Play:exit", "Play:up"}},
        {"lands elsewhere, released on it", kNowhere, kPlay, 1, {"Play:enter", "Play:exit"}},
        {"not interactable", kLocked, kLocked, 0, {"Locked:enter", "Locked:down", "Locked:up", "Locked:exit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal().clear();
        press(c.finger, c.down);
        input.touchMove(c.finger, c.up);
        // The move gets a frame of its own before the release, so sliding off Play journals its
        // exit ahead of its up, while a release on Play gives up, click, then exit.
        frames(1);
        release(c.finger, c.up);
        EXPECT_EQ(journal(), c.expected);
    }
}

TEST_F(ControlsTest, MouseClicksAButtonAndHoverFollowsTheMouse) {
    // No button is held during these moves, so they journal hover alone: the first point adds
    // nothing, then Play is entered, left for Locked, and entered again.
    for (Vec2 p : {kNowhere, kPlay, kLocked, kPlay}) {
        input.moveMouse(p);
        frames(1);
    }
    input.pressMouseButton(0);
    frames(1);
    input.releaseMouseButton(0);
    input.moveMouse(kNowhere);
    frames(1);
    EXPECT_EQ(journal(), (Journal{"Play:enter", "Play:exit", "Locked:enter", "Locked:exit", "Play:enter", "Play:down",
                                  "Play:up", "Play:exit"}));
}

class BareSceneTest : public testing_support::EngineTest {
protected:
    BareSceneTest() : EngineTest("ui") {}
};

// The fixture bypasses UiTest, whose constructor asks for the EventSystem service, so loading the
// scene has to be enough. Down and up are both queued before the first frame and must still make
// exactly one click.
TEST_F(BareSceneTest, LoadedButtonsClickWithoutCodeAskingForTheEventSystem) {
    eng.loadSceneNow(0);
    Input& in = eng.service<Input>();
    in.setScreen({1000, 500, 0});
    in.touchDown(0, kPlay);
    in.touchUp(0, kPlay);
    frames(3);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "bound:click"), 1);
}

TEST_F(ControlsTest, MadeUnusableTheButtonStopsClicking) {
    auto& play = get<Button>("Canvas/Play");
    play.interactable = false;
    tap(kPlay);
    // Restored before hiding, so the second tap fails to click because of the inactive object and
    // not because of this flag.
    play.interactable = true;
    eng.find("Canvas/Play")->setActive(false);
    tap(kPlay);  // a hidden button is not there to be hit
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "bound:click"), 0);
    eng.find("Canvas/Play")->setActive(true);
    tap(kPlay);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "bound:click"), 1);
}

TEST_F(ControlsTest, ToggleFlipsOnClickAndReportsItsNewState) {
    auto& music = get<Toggle>("Canvas/Music");
    tap(kMusic);
    EXPECT_TRUE(music.isOn());
    tap(kMusic);
    EXPECT_FALSE(music.isOn());
    // The toggle is off here, so the first call reports on and the second finds nothing to change.
    // Switching it off silently adds no entry, which leaves three in total.
    music.setIsOn(true);
    music.setIsOn(true);  // no change, no call
    music.setIsOnWithoutNotify(false);
    EXPECT_EQ(journal(), (Journal{"bound:on", "bound:off", "bound:on"}));
}

// A change inside the group reports the toggle going off before the one coming on, whether it
// starts from a tap or from setIsOn. Tapping the toggle that is already on changes nothing and
// reports nothing.
TEST_F(ControlsTest, ToggleGroupKeepsExactlyOneOn) {
    auto& en = get<Toggle>("Canvas/Lang/EN");
    auto& jp = get<Toggle>("Canvas/Lang/JP");
    ASSERT_TRUE(en.isOn());
    tap(kJP);
    EXPECT_FALSE(en.isOn());
    EXPECT_TRUE(jp.isOn());
    tap(kJP);  // the last one on stays on
    EXPECT_TRUE(jp.isOn());
    en.setIsOn(true);
    EXPECT_FALSE(jp.isOn());
    auto calls = journal();
    // Keeps just the on and off reports, so other entries journalled by the taps cannot upset the
    // comparison.
    std::erase_if(calls, [](const std::string& s) { return s.find(":on") == std::string::npos && s.find(":off") == std::string::npos; });
    EXPECT_EQ(calls, (Journal{"EN:off", "JP:on", "JP:off", "EN:on"}));
}

TEST_F(ControlsTest, SliderValueIsClampedAndWholeAndReportsEveryChange) {
    auto& volume = get<Slider>("Canvas/Volume");
    struct Case {
        float written, read;
    };
    // The order matters: NaN is written while the value is 10, still reads 10 and adds no entry,
    // so six writes give five reports. Reports show ten times the value over the maximum, as in
    // 30/10 for 3.
    for (Case c : std::vector<Case>{{3.4f, 3}, {3.6f, 4}, {-5, 0}, {25, 10}, {std::nanf(""), 10}, {7, 7}}) {
        volume.setValue(c.written);
        EXPECT_EQ(volume.value(), c.read) << c.written;
    }
    EXPECT_EQ(journal(), (Journal{"bound:level 30/10", "bound:level 40/10", "bound:level 0/10", "bound:level 100/10",
                                  "bound:level 70/10"}));
    volume.wholeNumbers = false;
    volume.setValueWithoutNotify(2.5f);
    EXPECT_EQ(volume.value(), 2.5f);
}

TEST_F(ControlsTest, PressingAndDraggingTheSliderSetsItsValue) {
    auto& volume = get<Slider>("Canvas/Volume");  // spans x 300..700 at y 100, values 0..10
    press(0, {400, 100});
    EXPECT_EQ(volume.value(), 3);  // 2.5, whole numbers round half away from zero
    // The value follows x along the bar: (620 - 300) / 400 is 0.8 of the range 0..10, giving 8.
    input.touchMove(0, {620, 110});
    frames(1);
    EXPECT_EQ(volume.value(), 8);
    input.touchMove(0, {990, 300});  // beyond the right end, off the slider: still dragging
    frames(1);
    EXPECT_EQ(volume.value(), 10);
    release(0, {990, 300});
    input.touchDown(0, {100, 100});  // a new touch outside does not move it
    frames(1);
    // This x lies within the bar and would give 1 after rounding 1.25, but the touch did not start
    // on the slider, so the value stays 10.
    input.touchMove(0, {350, 100});
    frames(1);
    EXPECT_EQ(volume.value(), 10);
    EXPECT_EQ(journal(), (Journal{"bound:level 30/10", "bound:level 80/10", "bound:level 100/10"}));
}

TEST_F(ControlsTest, ToggleCheckMarkAndSliderBarShowTheValue) {
    auto& music = get<Toggle>("Canvas/Music");
    auto& check = get<Image>("Canvas/Music/Check");
    EXPECT_FALSE(check.enabled());  // off in the file
    tap(kMusic);
    EXPECT_TRUE(check.enabled());
    // Skipping the notification must not skip the check mark.
    music.setIsOnWithoutNotify(false);
    EXPECT_FALSE(check.enabled());

    auto& volume = get<Slider>("Canvas/Volume");  // 400 wide, values 0..10
    auto& fill = get<Image>("Canvas/Volume/Fill");
    auto& knob = get<RectTransform>("Canvas/Volume/Knob");
    struct Case {
        float value, fill, knobX;
    };
    // The knob's x is (value / 10 - 0.5) * 400, so 3 gives -80. Writing 25 is clamped to 10 first,
    // which puts the knob at 200 and the fill at 1.
    for (Case c : std::vector<Case>{{0, 0, -200}, {10, 1, 200}, {3, 0.3f, -80}, {25, 1, 200}}) {
        volume.setValueWithoutNotify(c.value);
        EXPECT_FLOAT_EQ(fill.fillAmount(), c.fill) << c.value;
        EXPECT_FLOAT_EQ(knob.anchoredPosition().x, c.knobX) << c.value;
        EXPECT_FLOAT_EQ(knob.anchoredPosition().y, 5) << "the knob keeps its height";
    }
    // Three quarters along the bar is 7.5, rounded to 8 before the bar is drawn, hence a fill of
    // 0.8 and not 0.75.
    press(0, {600, 100});
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.8f);
}

}  // namespace
}  // namespace engine
