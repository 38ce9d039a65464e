#include <gtest/gtest.h>

#include "engine/dialogue/dialogue_box.h"
#include "engine/ui/text.h"
#include "support/engine_fixture.h"

namespace {

// The box picture behind the label is up exactly while a line is; an idle dialogue must not cover the
// screen or catch taps meant for what lies under it.
class DialogueBoxTest : public testing_support::EngineTest {
protected:
    DialogueBoxTest() : EngineTest("ui-game") {
        engine::GameObject& chat = eng.createObject("Chat");
        chat.setActive(false);  // woken below, once its flowchart is set
        engine::GameObject& frame = eng.createObject("Frame", &chat);
        engine::GameObject& line = eng.createObject("Line", &frame);
        label = &line.addComponent<engine::Text>();
        frame.setActive(false);
        box = &chat.addComponent<engine::DialogueBox>();
        box->flowchart = "Dialogue/stage.json";
        box->label = engine::Ref<engine::Text>(label);
        box->box = engine::Ref<engine::GameObject>(&frame);
        chat.setActive(true);
        frames(1);
        boxObject = &frame;
    }
    engine::DialogueBox* box = nullptr;
    engine::Text* label = nullptr;
    engine::GameObject* boxObject = nullptr;
};

TEST_F(DialogueBoxTest, TheBoxShowsWithTheFirstLineAndHidesWhenTheBlockEnds) {
    ASSERT_TRUE(box->hasBlock("StartChat03"));
    EXPECT_FALSE(boxObject->activeSelf());
    box->runBlock("StartChat03");
    EXPECT_TRUE(boxObject->activeSelf());
    EXPECT_FALSE(label->text().empty());
    box->advance();  // the block has one line
    EXPECT_FALSE(boxObject->activeSelf());
    EXPECT_EQ(label->text(), "");
}

// With a name tab the speaker goes there, in the dialogue's language, and the text area holds the line alone.
TEST_F(DialogueBoxTest, ANameTabShowsTheSpeakerInTheLanguageAndTheLabelOnlyTheLine) {
    engine::GameObject& chat = eng.createObject("Named");
    chat.setActive(false);
    auto& name = eng.createObject("Name", &chat).addComponent<engine::Text>();
    auto& line = eng.createObject("Line", &chat).addComponent<engine::Text>();
    auto& named = chat.addComponent<engine::DialogueBox>();
    named.flowchart = "Dialogue/named.json";
    named.label = engine::Ref<engine::Text>(&line);
    named.nameLabel = engine::Ref<engine::Text>(&name);
    chat.setActive(true);
    const struct {
        const char* code;
        std::vector<std::pair<std::string, std::string>> shown;  // name tab, text area, line by line
    } cases[] = {
        {"JP", {{"船長", "おーい"}, {"Stranger", "……"}, {"", "風がやんだ"}}},
        {"", {{"船长", "嗨"}, {"Stranger", "……"}, {"", "风停了"}}},
        {"EN", {{"Captain", "Ahoy"}, {"Stranger", "……"}, {"", "风停了"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        named.setLanguageCode(c.code);
        named.runBlock("Chat");
        for (const auto& [tab, text] : c.shown) {
            EXPECT_EQ(name.text(), tab);
            EXPECT_EQ(line.text(), text);
            named.advance();
        }
        EXPECT_EQ(name.text(), "");
        EXPECT_EQ(line.text(), "");
    }
}

TEST_F(DialogueBoxTest, AMissingBlockLeavesTheBoxHidden) {
    box->runBlock("StartChat99");
    EXPECT_FALSE(boxObject->activeSelf());
}

}  // namespace
