/*
 * Tests the registry that opens and closes panels by name. OpenPanel returns the new panel, or
 * null for a name that is unknown or already recorded as open; ClosePanel tells whether there was
 * an open entry to remove. The tests watch three things together: the registry's tables, the
 * children of Canvas, and the open sounds. Starts and destroys are counted in the shared journal.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/ui/BasePanel.h"
#include "game/ui/OpenCloseButton.h"
#include "ui/ui_game_fixture.h"

namespace {

using testing_support::journal;

// Matches whole entries of the form "label:event", such as "About:start".
int count(const std::string& entry) { return static_cast<int>(std::count(journal().begin(), journal().end(), entry)); }

class PanelRegistryTest : public UiGameTest {};

TEST_F(PanelRegistryTest, TheElevenNamesMapToTheirPathsInTableOrder) {
    enter();
    const std::vector<std::string> names = {"bag", "Target", "PauseMenu", "Setting", "ChooseStageMenu", "PassStage",
                                            "DoubleCheck", "SpeicalTarget", "About", "PauseStage10", "DogStagePass"};
    ASSERT_EQ(ui().dictPathUI.size(), names.size());
    // The table is compared by position, so its order counts as well as its content. Each name is
    // both the key and the last part of the path.
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(ui().dictPathUI[i].first, names[i]);
        EXPECT_EQ(ui().dictPathUI[i].second, "Prefabs/UI/" + names[i]);
    }
}

TEST_F(PanelRegistryTest, OpeningANameTwicePlaysTheSoundTwiceAndMakesOnePanel) {
    enter();
    BasePanel* first = ui().OpenPanel("Setting");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->UIname, "Setting");
    EXPECT_EQ(&first->transform().parent()->gameObject(), &obj("Canvas"));
    // The second call makes no panel and returns null, but its sound has already played, so
    // callers must not take a sound as proof of a new panel.
    EXPECT_EQ(ui().OpenPanel("Setting"), nullptr);
    EXPECT_EQ(openSounds(), 2);
    EXPECT_EQ(obj("Canvas").transform().childCount(), 1u);
}

TEST_F(PanelRegistryTest, CloseThenOpenLoadsAgainAndRunsTheStartsAgain) {
    enter();
    ASSERT_NE(ui().OpenPanel("About"), nullptr);
    frames(1);
    EXPECT_TRUE(ui().ClosePanel("About"));
    // Closing also drops the loaded prefab, which is why the next open has to load it again.
    EXPECT_FALSE(ui().dictPrefabs.contains("About"));
    // The entry is gone, so a second close finds nothing and reports false.
    EXPECT_FALSE(ui().ClosePanel("About"));
    // The closed panel leaves Canvas once a frame has run; the child count is read after that.
    frames(1);
    EXPECT_EQ(obj("Canvas").transform().childCount(), 0u);

    ASSERT_NE(ui().OpenPanel("About"), nullptr);
    EXPECT_TRUE(ui().dictPrefabs.contains("About"));
    frames(1);
    // Two panels have started, but only the first was closed, so there is one destroy.
    EXPECT_EQ(count("About:start"), 2);
    EXPECT_EQ(count("About:destroy"), 1);
}

TEST_F(PanelRegistryTest, AnUnknownNameFailsCleanlyAfterTheSound) {
    enter();
    EXPECT_EQ(ui().OpenPanel("Nowhere"), nullptr);
    EXPECT_EQ(openSounds(), 1);
    // A failed open must leave no entry behind, or the name would count as open from then on.
    EXPECT_TRUE(ui().dictIsOpenPanel.empty());
    EXPECT_TRUE(ui().dictPrefabs.empty());
    EXPECT_EQ(obj("Canvas").transform().childCount(), 0u);
}

TEST_F(PanelRegistryTest, APanelDestroyedAnotherWayStaysRecordedAsOpen) {
    enter();
    BasePanel* panel = ui().OpenPanel("Setting");
    ASSERT_NE(panel, nullptr);
    // Destroying the object directly goes round ClosePanel, so the registry is not told and keeps
    // its entry.
    eng.destroy(panel->gameObject());
    frames(1);
    EXPECT_EQ(ui().OpenPanel("Setting"), nullptr);
    EXPECT_TRUE(ui().dictIsOpenPanel.contains("Setting"));
    // Closing the name forgets the lost panel, so it can be opened again.
    EXPECT_TRUE(ui().ClosePanel("Setting"));
    EXPECT_NE(ui().OpenPanel("Setting"), nullptr);
}

TEST_F(PanelRegistryTest, PauseAndSettingsOpenTogetherTheNewestOnTop) {
    enter();
    ASSERT_NE(ui().OpenPanel("PauseMenu"), nullptr);
    BasePanel* setting = ui().OpenPanel("Setting");
    ASSERT_NE(setting, nullptr);
    // Index 1 is the later of the two siblings, and later siblings are drawn over earlier ones.
    EXPECT_EQ(setting->transform().siblingIndex(), 1u);
    EXPECT_TRUE(ui().ClosePanel("Setting"));
    EXPECT_TRUE(ui().dictIsOpenPanel.contains("PauseMenu"));
}

TEST_F(PanelRegistryTest, APanelPlacedInTheSceneClosesWithoutTouchingTheRegistry) {
    enter();
    ASSERT_NE(ui().OpenPanel("Setting"), nullptr);
    auto& placed = eng.createObject("Placed").addComponent<BasePanel>();
    // It has the same name as the open panel on purpose: if closing removed the entry by name
    // alone, the checks below would fail.
    placed.UIname = "Setting";
    placed.ClosePanel();
    frames(1);
    EXPECT_EQ(eng.find("Placed"), nullptr);
    EXPECT_TRUE(ui().dictIsOpenPanel.contains("Setting"));
    // Both the entry and its value have to survive.
    EXPECT_TRUE(ui().dictIsOpenPanel["Setting"]);
}

TEST_F(PanelRegistryTest, SceneButtonsOpenAndCloseByTheBoundName) {
    enter();
    auto& button = eng.createObject("Button").addComponent<OpenCloseButton>();
    button.OpenUI("bag");
    EXPECT_TRUE(ui().dictIsOpenPanel.contains("bag"));
    button.CloseUI("bag");
    EXPECT_FALSE(ui().dictIsOpenPanel.contains("bag"));
    EXPECT_EQ(openSounds(), 1);  // a close plays nothing
}

}  // namespace
