/*
 * Drives the bag panel through a written save: openBag stores the held and used flags of stage 3,
 * enters the game and opens the panel by name. The tests then read the icons from the panel, tap
 * them through BagItemInfo, and check the description text, the sounds and the scale.
 */
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/ui/BagItemInfo.h"
#include "game/ui/PanelBag.h"
#include "ui/ui_game_fixture.h"

namespace {

// Registry tools: Key (slot 0), Rope (slot 1), Cup (slot 2).
class BagTest : public UiGameTest {
protected:
    // The two flag lists are indexed by tool slot, so {true, false, true} means Key and Cup. The
    // save has to be written before enter() for the panel to show it.
    PanelBag& openBag(std::initializer_list<bool> full, std::initializer_list<bool> used, int languageID = 1) {
        saveWith([&](DataList& d) {
            d.languageID = languageID;
            StageData& r = d.dataList[3];
            r.isPlay = true;
            r.bagSlotFull = full;
            r.isUsingItem = used;
            r.haveAction = full;
            r.bagSlotItem = {engine::AssetRef<engine::Template>("Prefabs/keyIcon"),
                             engine::AssetRef<engine::Template>("Prefabs/ropeIcon"),
                             engine::AssetRef<engine::Template>("Prefabs/cupIcon")};
        });
        enter();
        auto* bag = dynamic_cast<PanelBag*>(ui().OpenPanel("bag"));
        EXPECT_NE(bag, nullptr);
        frames(1);
        return *bag;
    }
    const engine::Transform& slots(PanelBag& bag) { return bag.slotPosition->transform(); }
    std::string description(PanelBag& bag) { return bag.transform().find("tipsText")->gameObject().getComponent<engine::Text>()->text(); }
};

TEST_F(BagTest, HeldToolsShowInToolListOrderWithoutGapsAndUsedOnesTicked) {
    PanelBag& bag = openBag({true, false, true}, {false, false, true});
    // itemSlot keeps one entry for each tool, held or not, while the children of slotPosition are
    // the held icons alone. Cup is therefore itemSlot[2] but child 1, and itemSlot[1] is null for
    // the missing Rope.
    ASSERT_EQ(bag.itemSlot.size(), 3u);
    ASSERT_EQ(slots(bag).childCount(), 2u);
    EXPECT_EQ(slots(bag).child(0)->gameObject().name, "keyIcon");
    EXPECT_EQ(slots(bag).child(1)->gameObject().name, "cupIcon");
    EXPECT_FALSE(bag.itemSlot[1]);
    EXPECT_EQ(bag.itemSlot[0]->transform().childCount(), 0u);  // held, not used: no tick
    EXPECT_EQ(bag.itemSlot[2]->transform().childCount(), 1u);
}

TEST_F(BagTest, AnEmptyBagShowsNoIcon) {
    PanelBag& bag = openBag({false, false, false}, {false, false, false});
    EXPECT_EQ(slots(bag).childCount(), 0u);
}

TEST_F(BagTest, AnIconTapShowsTheToolsDescriptionInTheSavedLanguage) {
    struct Case {
        int languageID;
        const char* text;
    };
    // IDs 0 to 3 each have a text; 5 has none and must give an empty description. Each pass writes
    // a new save and opens a new bag.
    for (Case c : {Case{0, "rope CN"}, Case{1, "rope EN"}, Case{2, "rope JP"}, Case{3, "rope TC"}, Case{5, ""}}) {
        PanelBag& bag = openBag({false, true, false}, {false, false, false}, c.languageID);
        bag.itemSlot[1]->getComponent<BagItemInfo>()->onClick();
        EXPECT_EQ(description(bag), c.text) << c.languageID;
    }
}

TEST_F(BagTest, RepeatedTapsSetTheTextAndSoundEachTimeButShakeOnce) {
    PanelBag& bag = openBag({true, false, false}, {false, false, false});
    engine::GameObject& icon = *bag.itemSlot[0];
    // A scale other than 1 tells a return to the former scale from a reset to 1.
    icon.transform().setLocalScale({1.5f, 1.5f, 1});
    auto& info = *icon.getComponent<BagItemInfo>();
    info.onClick();
    // Only a few frames pass, so the later taps arrive while the first shake is still under way.
    frames(3);
    info.onClick();
    info.onClick();
    EXPECT_EQ(clickSounds(), 3);
    EXPECT_EQ(description(bag), "key EN");
    // Enough frames for the shake to end before the scales are read.
    frames(30);
    EXPECT_FLOAT_EQ(icon.transform().localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(bag.transform().find("bagIcon")->localScale().x, 1);
}

TEST_F(BagTest, TheCloseButtonClosesThePanelByItsBoundName) {
    PanelBag& bag = openBag({true, false, false}, {false, false, false});
    bag.CloseBagUI("bag");
    EXPECT_FALSE(ui().dictIsOpenPanel.contains("bag"));
}

}  // namespace
