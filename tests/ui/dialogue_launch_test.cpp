/*
 * Tests how the story, the clear panel and the mini game's result panel start dialogue, and what
 * they leave open afterwards. Most tests enter the game, choose a stage by setting SceneData's
 * index, open a panel by name and press its button through BnForOpenChat. The outcome is read from
 * the dialogue box's runner, its line label and the registry of open panels.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/dialogue/dialogue_box.h"
#include "engine/core/object_tweens.h"
#include "game/state/SceneData.h"
#include "game/ui/DogStagePass.h"
#include "game/ui/OpenChat.h"
#include "game/ui/OpenStory.h"
#include "game/ui/PassStage.h"
#include "ui/ui_game_fixture.h"

namespace {

class DialogueLaunchTest : public UiGameTest {
protected:
    // These helpers look their object up on every call, so they still fit after a test has entered
    // the game again.
    OpenChat& chat() { return *obj("Chat").getComponent<OpenChat>(); }
    engine::DialogueBox& box() { return *obj("Chat").getComponent<engine::DialogueBox>(); }
    std::string line() { return obj("Chat/Line").getComponent<engine::Text>()->text(); }
    // Changes only the recorded stage index; the scene that enter() loaded stays. Call it before
    // opening a panel, so that the panel opens for that stage.
    void playStage(int s) { SceneData::instance->index = s; }
    bool isOpen(const std::string& name) { return ui().dictIsOpenPanel.contains(name); }
};

TEST_F(DialogueLaunchTest, TheLauncherNamesEveryStagesBlocksWithTwoDigits) {
    enter();
    ASSERT_EQ(chat().startChatBlock.size(), 13u);
    ASSERT_EQ(chat().endChatBlock.size(), 13u);
    for (int s = 0; s < 13; ++s) {
        EXPECT_EQ(chat().startChatBlock[static_cast<std::size_t>(s)], fmt::format("StartChat{:02}", s));
        EXPECT_EQ(chat().endChatBlock[static_cast<std::size_t>(s)], fmt::format("EndChat{:02}", s));
    }
    // The loop builds its expected names with a format string; these two literals pin the result
    // itself, with one digit padded to two and two digits left as they are.
    EXPECT_EQ(chat().startChatBlock[3], "StartChat03");
    EXPECT_EQ(chat().endChatBlock[12], "EndChat12");
}

// The fixture's dialogue file has stage 3's opening block but not its end block: the gap is logged when the
// stage starts, naming the file and the block, not found out when the stage is cleared.
TEST_F(DialogueLaunchTest, AStageBlockMissingFromTheDialogueFileIsLoggedAtTheStart) {
    enter();
    EXPECT_TRUE(logged("Dialogue/stage.json has no lines in a block \"EndChat03\" for stage 3"));
    // The block that does exist must not be reported, or the log line would say nothing about the
    // gap.
    EXPECT_FALSE(logged("\"StartChat03\""));
}

TEST_F(DialogueLaunchTest, TheSavedLanguageSetsTheDialogueLanguageCode) {
    struct Case {
        int languageID;
        const char* code;
    };
    // ID 0 and the unknown ID 9 both give the empty code. The save is written before each enter(),
    // which is when the language is picked up.
    for (Case c : {Case{0, ""}, Case{1, "EN"}, Case{2, "JP"}, Case{3, "TC"}, Case{9, ""}}) {
        saveWith([&](DataList& d) { d.languageID = c.languageID; });
        enter();
        EXPECT_EQ(box().runner().languageCode(), c.code) << c.languageID;
    }
}

TEST_F(DialogueLaunchTest, TheStoryRunsTheStartBlockAndTheOpeningPictureGoes) {
    saveWith([](DataList& d) { d.languageID = 1; });
    enter();
    auto& story = eng.createObject("Story").addComponent<OpenStory>();
    // The story needs its launcher before the next frame, in which it runs the start block.
    story.openChat = engine::Ref<OpenChat>(&chat());
    frames(1);
    EXPECT_TRUE(box().runner().isRunning());
    EXPECT_EQ(line(), "Guide: start EN");
    EXPECT_EQ(eng.find("StoryImg"), nullptr);
    // The block has a single line, so one advance ends the run.
    box().advance();
    EXPECT_FALSE(box().runner().isRunning());
}

TEST_F(DialogueLaunchTest, AMissingEndBlockIsSkippedAndTheClearButtonLeadsToStageChoice) {
    enter();
    auto* pass = dynamic_cast<PassStage*>(ui().OpenPanel("PassStage"));
    ASSERT_NE(pass, nullptr);
    // enter() leaves the game on stage 3, hence picture 3.
    EXPECT_EQ(pass->currentPhoto->sprite, pass->donePhoto[3]);
    EXPECT_EQ(pass->openChat.get(), &chat());
    pass->BnForOpenChat();
    // Stage 3 has no end block in the fixture, so no dialogue starts, yet the panel must still
    // close and the stage choice open. Otherwise a gap in the dialogue file would leave the player
    // stuck on the clear panel.
    EXPECT_FALSE(box().runner().isRunning());
    EXPECT_FALSE(isOpen("PassStage"));
    EXPECT_TRUE(isOpen("ChooseStageMenu"));
    EXPECT_EQ(clickSounds(), 1);
}

TEST_F(DialogueLaunchTest, Stage8ShowsTheEndingPictureAndOpensNoStageChoice) {
    enter();
    // Stage 8 differs from stage 3 in two ways: its end block exists, and no stage choice follows
    // it.
    playStage(8);
    auto* pass = dynamic_cast<PassStage*>(ui().OpenPanel("PassStage"));
    ASSERT_NE(pass, nullptr);
    pass->BnForOpenChat();
    EXPECT_EQ(line(), "Guide: the end");
    EXPECT_TRUE(obj("EndImg").activeSelf());
    EXPECT_FALSE(isOpen("PassStage"));
    EXPECT_FALSE(isOpen("ChooseStageMenu"));
}

TEST_F(DialogueLaunchTest, TheResultPanelRunsTheMiniGamesEndBlockAndLeadsToStageChoice) {
    enter();
    playStage(10);
    auto* result = dynamic_cast<DogStagePass*>(ui().OpenPanel("DogStagePass"));
    ASSERT_NE(result, nullptr);
    result->BnForOpenChat();
    EXPECT_EQ(line(), "Guide: dogs done");
    EXPECT_FALSE(isOpen("DogStagePass"));
    // The stage choice is already open while the end line is still showing; it does not wait for
    // the dialogue to finish.
    EXPECT_TRUE(isOpen("ChooseStageMenu"));
}

TEST_F(DialogueLaunchTest, TheResultLineAndCaptionShowTheRunJustPlayed) {
    enter();
    playStage(10);
    auto* result = dynamic_cast<DogStagePass*>(ui().OpenPanel("DogStagePass"));
    ASSERT_NE(result, nullptr);
    struct Case {
        bool done;
        int dogs, score;
        const char* dogsText;
        const char* scoreText;
    };
    // The score is wrapped in a colour tag and the dog count is plain. The losing run with larger
    // numbers shows that the caption follows the done flag and not the score.
    for (Case c : {Case{true, 7, 1234, "7", "<color=#13DEFF>1234</color>"}, Case{false, 40, 99999, "40", "<color=#13DEFF>99999</color>"},
                   Case{false, 0, 0, "0", "<color=#13DEFF>0</color>"}}) {
        // The same panel is filled again for each case, so every call must replace what the one
        // before it set, including which caption is active.
        result->showResult(c.done, c.dogs, c.score);
        EXPECT_EQ(result->dogNumText->text(), c.dogsText);
        EXPECT_EQ(result->scoreText->text(), c.scoreText);
        EXPECT_EQ(result->winText->activeSelf(), c.done);
        EXPECT_EQ(result->loseText->activeSelf(), !c.done);
    }
}

TEST_F(DialogueLaunchTest, AClearButtonBringsEveryMovingTweenToItsEnd) {
    enter();
    engine::GameObject& popup = eng.createObject("Popup");
    // Two frames into a move of length 10 the popup is still far from x = 5. No frame runs after
    // the button either, so reaching 5 shows that the button itself finished the tween.
    engine::tweenLocalMove(popup, {5, 0, 0}, 10);
    frames(2);
    auto* pass = dynamic_cast<PassStage*>(ui().OpenPanel("PassStage"));
    ASSERT_NE(pass, nullptr);
    pass->BnForOpenChat();
    EXPECT_FLOAT_EQ(popup.transform().localPosition().x, 5);
}

}  // namespace
