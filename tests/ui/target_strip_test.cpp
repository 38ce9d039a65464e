/*
 * Tests the strip of targets in the HUD, its counter and the tip box that an icon tap opens.
 * reenterWith saves the found flags and language for stage 3 and loads the scene; the tests then
 * tap icons through Target_ItemInfo and step frames. The tip box is shared by all icons, so its
 * text, its timer and its fade carry over from one tap to the next.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/ui/text.h"
#include "game/state/SceneData.h"
#include "game/ui/CountDownForTargetTip.h"
#include "game/ui/Target.h"
#include "game/ui/Target_ItemInfo.h"
#include "ui/ui_game_fixture.h"

namespace {

class TargetStripTest : public UiGameTest {
protected:
    Target& strip() { return *obj("HUD/L4/Strip").getComponent<Target>(); }
    engine::GameObject& icon(int i) { return *strip().itemSlot[static_cast<std::size_t>(i)]; }
    Target_ItemInfo& info(int i) { return *icon(i).getComponent<Target_ItemInfo>(); }
    // A tick is a child of the icon, so an icon without children is not ticked.
    bool ticked(int i) { return icon(i).transform().childCount() > 0; }
    engine::GameObject& box() { return obj("HUD/TipInfo"); }
    std::string boxText() { return box().getComponent<engine::Text>()->text(); }
    CountDownForTargetTip& timer() { return *box().getComponent<CountDownForTargetTip>(); }
    // The tip box must be shown when the icons start, so that they find its label.
    void enterWithBoxShown() {
        // The box is switched on between loading and the first frame, in which the icons start. It
        // is hidden again afterwards, so each test begins with a closed box.
        eng.loadSceneNow(0);
        box().setActive(true);
        frames(1);
        box().setActive(false);
    }
    void reenterWith(std::initializer_list<bool> found, int languageID = 1) {
        saveWith([&](DataList& d) {
            d.languageID = languageID;
            d.dataList[3].isPlay = true;
            d.dataList[3].haveTarget = found;
        });
        enterWithBoxShown();
    }
};

TEST_F(TargetStripTest, TheStripIsBuiltInRegistryOrderWithTicksFromTheRestoredFlags) {
    reenterWith({false, true, false});
    ASSERT_EQ(strip().itemSlot.size(), 3u);
    const auto& slots = obj("HUD/L4/L3/L2/L1").transform();
    ASSERT_EQ(slots.childCount(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Compares addresses: child i of the slots must be the very object in itemSlot[i], and its
        // own index must agree.
        EXPECT_EQ(&slots.child(static_cast<std::size_t>(i))->gameObject(), &icon(i));
        EXPECT_EQ(info(i).index, i);
        EXPECT_EQ(ticked(i), i == 1) << i;
    }
    strip().CheckIcon(2);
    // No frame is needed; the tick is there when CheckIcon returns.
    EXPECT_TRUE(ticked(2));
}

TEST_F(TargetStripTest, TheCounterShowsPartsOrInStage7ThePercentage) {
    struct Case {
        int stage, current, max;
        const char* text;
    };
    // Stage 3 shows the plain parts. In stage 7, 1/16 is 6.25 and shows 6%, 3/16 is 18.75 and
    // shows 19%, and 199/200 is 99.5 but still shows 99%. A maximum of 0 gives 0% and must not
    // divide.
    const std::vector<Case> cases = {{3, 3, 12, "3/12"}, {3, 0, 0, "0/0"},      {7, 1, 16, "6%"},   {7, 3, 16, "19%"},
                                     {7, 15, 16, "94%"}, {7, 8, 16, "50%"},     {7, 16, 16, "100%"}, {7, 0, 16, "0%"},
                                     {7, 0, 0, "0%"},    {7, 199, 200, "99%"}};
    enter();
    for (const Case& c : cases) {
        SceneData::instance->index = c.stage;
        live().currentPart = c.current;
        live().maxPart = c.max;
        // The counter picks up the new stage and parts when a frame runs, so each case needs one.
        frames(1);
        EXPECT_EQ(obj("HUD/L4/Strip/Counter").getComponent<engine::Text>()->text(), c.text)
            << c.stage << ": " << c.current << "/" << c.max;
    }
}

TEST_F(TargetStripTest, AnIconTapShowsTheFoundTextOrTheHintInTheSavedLanguage) {
    reenterWith({true, false, false}, 2);
    info(0).onClick();
    EXPECT_TRUE(box().activeSelf());
    // Icon 0 is found and gives its found text; icon 1 is not and gives its hint. Language 2 is
    // JP.
    EXPECT_EQ(boxText(), "found0 JP");
    info(1).onClick();
    EXPECT_EQ(boxText(), "hint1 JP");
    EXPECT_EQ(clickSounds(), 2);
    // Found while its hint shows: the text stays until the next tap.
    live().haveTarget[1] = true;
    frames(1);
    EXPECT_EQ(boxText(), "hint1 JP");
    // The flag is read at the moment of the tap, not when the icon started.
    info(1).onClick();
    EXPECT_EQ(boxText(), "found1 JP");
}

TEST_F(TargetStripTest, ALanguageOutsideTheFourShowsAnEmptyText) {
    reenterWith({true, false, false}, 7);
    // Icon 0 takes the found text and icon 1 the hint, so both lookups meet the unknown language.
    for (int i : {0, 1}) {
        info(i).onClick();
        EXPECT_EQ(boxText(), "") << i;
    }
}

TEST_F(TargetStripTest, TheTipBoxGetsItsCountWhenHiddenAndThreeSecondsWhenShown) {
    reenterWith({false, false, false});
    info(0).onClick();
    EXPECT_FLOAT_EQ(timer().currentTime, 5);  // countTime: showing it replaced the 3
    frames(60);                               // one second
    info(0).onClick();
    // About 4 of the 5 seconds were left, so a tap on a shown box can shorten its time as well as
    // lengthen it.
    EXPECT_FLOAT_EQ(timer().currentTime, 3);
    // Used up: the fade plays, and its end hides the box.
    frames(3 * 60 + 2);
    EXPECT_EQ(box().getComponent<engine::Animator>()->currentState(), "targetTips_fade");
    // The box must stay active during the fade, as its animator could not finish on a hidden
    // object.
    EXPECT_TRUE(box().activeSelf());
    frames(40);
    EXPECT_FALSE(box().activeSelf());
}

TEST_F(TargetStripTest, ATapDuringTheFadeSetsThreeSecondsButDoesNotStopTheFade) {
    reenterWith({false, false, false});
    info(0).onClick();
    // 305 frames use up the full five seconds and a little more, so the fade has begun.
    frames(5 * 60 + 5);
    ASSERT_EQ(box().getComponent<engine::Animator>()->currentState(), "targetTips_fade");
    info(0).onClick();
    EXPECT_FLOAT_EQ(timer().currentTime, 3);
    // Forty frames are well under the three seconds just set, so it is the fade that hides the box
    // and not the timer.
    frames(40);
    EXPECT_FALSE(box().activeSelf());
}

TEST_F(TargetStripTest, TapsInQuickSuccessionShakeOnceAndEndAtTheFormerScale) {
    reenterWith({false, false, false});
    // With a scale of 2, a return to the former scale cannot be mistaken for a reset to 1.
    icon(0).transform().setLocalScale({2, 2, 1});
    info(0).onClick();
    frames(3);
    // A copy taken in mid-shake. The last check uses it to show that the icon really moved;
    // without that, the test would also pass if no shake ever ran.
    const engine::Vec3 during = icon(0).transform().localScale();
    info(0).onClick();  // a second shake would record the shaken scale as the one to return to
    frames(30);
    EXPECT_FLOAT_EQ(icon(0).transform().localScale().x, 2);
    EXPECT_FLOAT_EQ(icon(0).transform().localScale().y, 2);
    EXPECT_NE(during.x, 2);
}

}  // namespace
