/*
 * Walks a dialogue runner through the blocks of a sample flowchart, one `advance` per tap, and
 * watches the current line and the end callback. The fixture's callback collects the names of
 * finished blocks, so a test sees both that a block ended and how often. Errors such as an unknown
 * block or language go to a captured log and leave the runner as it was.
 */
#include <gtest/gtest.h>

#include "engine/dialogue/dialogue_runner.h"
#include "log_capture.h"
#include "sample_chart.h"

namespace engine {
namespace {

class DialogueRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto chart = Flowchart::parse(testing::kSampleChart, "sample.json", error);
        ASSERT_TRUE(chart) << error;
        runner.setFlowchart(std::make_shared<const Flowchart>(std::move(*chart)));
        runner.setEndCallback([this](const std::string& name) { ended.push_back(name); });
    }
    // Needs a line on screen, as there is no value to read while nothing runs.
    std::string speaker() const { return std::string(runner.currentLine().value().speaker); }
    std::string text() const { return std::string(runner.currentLine().value().text); }

    DialogueRunner runner;
    std::vector<std::string> ended;
    testing::LogCapture log;
};

TEST_F(DialogueRunnerTest, HasBlockOnlyForBlocksOfItsFlowchart) {
    EXPECT_TRUE(runner.hasBlock("StartChat00"));
    EXPECT_TRUE(runner.hasBlock("Empty"));
    EXPECT_FALSE(runner.hasBlock("EndChat01"));
    EXPECT_FALSE(DialogueRunner().hasBlock("StartChat00")) << "no flowchart set";
}

// The block has three lines and ends on the third tap, not when its last line appears. That line
// has no speaker, and its colour markup comes through as written.
TEST_F(DialogueRunnerTest, TapsWalkTheLinesThenTheBlockEndsOnce) {
    EXPECT_FALSE(runner.isRunning());
    EXPECT_FALSE(runner.currentLine());
    runner.setLanguageCode("EN");
    runner.runBlock("StartChat00");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Girl", "Hello"}, {"Cat", "Meow"}, {"", "<color=#13DEFF>…</color>"}};
    for (const auto& [who, what] : expected) {
        ASSERT_TRUE(runner.isRunning());
        EXPECT_EQ(speaker(), who);
        EXPECT_EQ(text(), what);
        EXPECT_TRUE(ended.empty()) << "ended before its last line was tapped away";
        runner.advance();
    }
    EXPECT_FALSE(runner.isRunning());
    EXPECT_FALSE(runner.currentLine());
    EXPECT_EQ(ended, std::vector<std::string>{"StartChat00"});
    runner.advance();
    EXPECT_EQ(ended.size(), 1u) << "a tap with no dialogue must not end anything";
}

// A new code changes the line already showing, with no tap in between. Falling back to the default
// text is normal and leaves the log empty.
TEST_F(DialogueRunnerTest, LanguageCodeAppliesToTheLineOnScreenWithFallback) {
    runner.runBlock("StartChat00");
    runner.advance();  // the cat's line has only "" and "EN"
    const struct {
        const char* code;
        const char* text;
    } cases[] = {{"EN", "Meow"}, {"JP", "喵"}, {"", "喵"}, {"TC", "喵"}, {"EN", "Meow"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        runner.setLanguageCode(c.code);
        EXPECT_EQ(runner.languageCode(), c.code);
        EXPECT_EQ(text(), c.text);
    }
    EXPECT_EQ(log.count(), 0u);
}

TEST_F(DialogueRunnerTest, UnknownLanguageCodeIsLoggedAndKeepsTheCurrentOne) {
    runner.setLanguageCode("JP");
    // Codes must match exactly, including case and spaces.
    for (const char* code : {"FR", "jp", "EN "}) {
        runner.setLanguageCode(code);
        EXPECT_EQ(runner.languageCode(), "JP");
        EXPECT_TRUE(log.contains(code));
    }
}

TEST_F(DialogueRunnerTest, UnknownBlockIsLoggedAndLeavesTheRunningOneAlone) {
    runner.runBlock("StartChat00");
    runner.advance();
    runner.runBlock("EndChat12");
    EXPECT_TRUE(log.contains("EndChat12"));
    ASSERT_TRUE(runner.isRunning());
    EXPECT_EQ(speaker(), "Cat");
    EXPECT_TRUE(ended.empty());

    DialogueRunner bare;
    bare.runBlock("StartChat00");
    EXPECT_FALSE(bare.isRunning());
}

// The replaced block was cut off, not finished, so it is not reported as ended.
TEST_F(DialogueRunnerTest, RunningAnotherBlockReplacesTheCurrentOne) {
    runner.runBlock("StartChat00");
    runner.advance();
    runner.runBlock("EndChat00");
    EXPECT_EQ(text(), "再见");
    runner.advance();
    EXPECT_EQ(ended, std::vector<std::string>{"EndChat00"});
}

// With no line to tap away, the end is reported from within `runBlock`.
TEST_F(DialogueRunnerTest, EmptyBlockEndsAtOnce) {
    runner.runBlock("Empty");
    EXPECT_FALSE(runner.isRunning());
    EXPECT_EQ(ended, std::vector<std::string>{"Empty"});
}

// The runner must be done with the finished block before it calls back; clearing its state
// afterwards would wipe out the block the callback has just started.
TEST_F(DialogueRunnerTest, EndCallbackMayStartTheNextBlock) {
    runner.setEndCallback([this](const std::string& name) {
        ended.push_back(name);
        if (name == "EndChat00") runner.runBlock("StartChat00");
    });
    runner.runBlock("EndChat00");
    runner.advance();
    ASSERT_TRUE(runner.isRunning());
    EXPECT_EQ(speaker(), "Girl");
    EXPECT_EQ(text(), "你好");
}

// The fixture handed over its only pointer to the flowchart, so after the swap nothing but the
// runner can keep the running block's lines alive. New lookups already see no flowchart.
TEST_F(DialogueRunnerTest, RunningBlockOutlivesAFlowchartSwap) {
    runner.runBlock("StartChat00");
    runner.setFlowchart(nullptr);
    EXPECT_FALSE(runner.hasBlock("StartChat00"));
    EXPECT_EQ(speaker(), "Girl");
    runner.advance();
    runner.advance();
    runner.advance();
    EXPECT_EQ(ended, std::vector<std::string>{"StartChat00"});
}

}  // namespace
}  // namespace engine
