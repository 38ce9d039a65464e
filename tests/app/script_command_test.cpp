/*
 * Pins down the grammar of a script line by passing single lines to parseLine, with no engine
 * running. A line has three possible outcomes: a command with its arguments, an error text, or
 * neither for a line with nothing to do. The tests take these in turn.
 */
#include <gtest/gtest.h>

#include "app/script_command.h"

namespace app::script {
namespace {

TEST(ScriptCommandTest, BlankAndCommentLinesAreNoCommandAndNoError) {
    // "\t\r" stands for an empty line from a file with Windows line ends. "#frames x" shows that a
    // comment needs no space after its sign and that its text isn't parsed.
    for (const char* line : {"", "   ", "\t\r", "# a comment", "   # indented comment", "#frames x"}) {
        const ParsedLine p = parseLine(line);
        EXPECT_FALSE(p.command) << line;
        EXPECT_EQ(p.error, "") << line;
    }
}

TEST(ScriptCommandTest, WellFormedLinesGiveTheirCommandWithItsArguments) {
    auto as = [](const char* line) {
        ParsedLine p = parseLine(line);
        EXPECT_TRUE(p.command) << line << ": " << p.error;
        // The fallback lets a refused line be reported by the expectation above instead of reading
        // an empty optional. std::get then throws if the command is of another type, which also
        // fails the test.
        return p.command.value_or(Command{DumpSave{}});
    };
    EXPECT_EQ(std::get<Frames>(as("frames 12")).count, 12);
    // Tabs separate words as spaces do, the carriage return is dropped, and zero frames is a valid
    // count.
    EXPECT_EQ(std::get<Frames>(as("  frames\t0 \r")).count, 0);
    EXPECT_DOUBLE_EQ(std::get<Wait>(as("wait 8.9")).seconds, 8.9);
    EXPECT_DOUBLE_EQ(std::get<Wait>(as("wait +2")).seconds, 2.0);
    EXPECT_EQ(std::get<Tap>(as("tap -1.5 2")).world, (engine::Vec2{-1.5f, 2}));
    // A path is the whole rest of the line, so it may hold spaces; a key name, further down, may
    // not.
    EXPECT_EQ(std::get<TapObject>(as("tap-object Stage 1/Door")).path, "Stage 1/Door");
    const Drag drag = std::get<Drag>(as("drag 100 200 300.5 -4"));
    EXPECT_EQ(drag.from, (engine::Vec2{100, 200}));
    EXPECT_EQ(drag.to, (engine::Vec2{300.5f, -4}));
    // The fifth number is optional. Left out, it gives the default time, while an explicit 0 is
    // kept as 0.
    EXPECT_DOUBLE_EQ(drag.seconds, kDefaultDragSeconds);
    EXPECT_DOUBLE_EQ(std::get<Drag>(as("drag 0 0 1 1 0.25")).seconds, 0.25);
    EXPECT_DOUBLE_EQ(std::get<Drag>(as("drag 0 0 1 1 0")).seconds, 0.0);
    const Pinch pinch = std::get<Pinch>(as("pinch 640 360 1.5"));
    EXPECT_EQ(pinch.center, (engine::Vec2{640, 360}));
    EXPECT_FLOAT_EQ(pinch.factor, 1.5f);
    EXPECT_EQ(std::get<Click>(as("click Canvas/Pause")).path, "Canvas/Pause");
    EXPECT_EQ(std::get<Key>(as("key Escape")).name, "Escape");
    EXPECT_EQ(std::get<Load>(as("load 3")).buildIndex, 3);
    EXPECT_TRUE(std::holds_alternative<DumpSave>(as("dump save")));
    EXPECT_EQ(std::get<DumpObject>(as("dump object Walker/Hat")).path, "Walker/Hat");
    EXPECT_EQ(std::get<Screenshot>(as("screenshot out/shot 1.png")).file, "out/shot 1.png");
    // The text loses the spaces at both ends, and a # after the command is ordinary text.
    EXPECT_EQ(std::get<LogText>(as("log  reached # the door ")).text, "reached # the door");
}

TEST(ScriptCommandTest, BadLinesAreRefusedWithWhatWasExpected) {
    struct Case {
        const char* line;
        const char* error;
    };
    // Command names are case-sensitive, a number must fill its whole word ("1s" fails), and extra
    // words are refused rather than ignored. 1000001 is a well-formed whole number, so the count
    // has an upper limit. 99999999999999999999 doesn't fit in 64 bits and must be refused, not
    // wrapped into a small count. "inf" and "nan" are refused although common number parsers
    // accept them.
    const std::vector<Case> cases = {
        {"jump 3", "unknown command 'jump'"},
        {"Frames 3", "unknown command 'Frames'"},
        {"frames", "expected a frame count"},
        {"frames -1", "expected a frame count"},
        {"frames 2.5", "expected a frame count"},
        {"frames 3 4", "expected a frame count"},
        {"frames 1000001", "expected a frame count"},
        {"frames 99999999999999999999", "expected a frame count"},
        {"wait", "expected a number of seconds"},
        {"wait -0.1", "expected a number of seconds"},
        {"wait 1s", "expected a number of seconds"},
        {"wait inf", "expected a number of seconds"},
        {"wait nan", "expected a number of seconds"},
        {"tap 1", "expected a world point"},
        {"tap 1 y", "expected a world point"},
        {"tap 1 2 3", "expected a world point"},
        {"drag 1 2 3", "expected screen points X1 Y1 X2 Y2"},
        {"drag 1 2 3 4 5 6", "expected screen points X1 Y1 X2 Y2"},
        {"drag 1 2 3 x", "expected screen points X1 Y1 X2 Y2"},
        {"drag 1 2 3 4 -1", "expected screen points X1 Y1 X2 Y2"},
        {"drag 1 2 3 4 nan", "expected screen points X1 Y1 X2 Y2"},
        {"pinch 1 2", "expected a screen point X Y and a factor above 0"},
        {"pinch 1 2 0", "expected a screen point X Y and a factor above 0"},
        {"pinch 1 2 -2", "expected a screen point X Y and a factor above 0"},
        {"pinch 1 2 3 4", "expected a screen point X Y and a factor above 0"},
        {"tap-object", "expected an object path"},
        {"click   ", "expected an object path"},
        {"key", "expected one key name"},
        {"key Left Shift", "expected one key name"},
        {"load", "expected a build number"},
        {"load -2", "expected a build number"},
        {"load one", "expected a build number"},
        {"dump", "expected 'dump save' or 'dump object PATH'"},
        {"dump save now", "expected 'dump save' or 'dump object PATH'"},
        {"dump object", "expected 'dump save' or 'dump object PATH'"},
        {"dump scene X", "expected 'dump save' or 'dump object PATH'"},
        {"screenshot", "expected a file name"},
        {"log", "expected a text to log"},
    };
    for (const Case& c : cases) {
        const ParsedLine p = parseLine(c.line);
        EXPECT_FALSE(p.command) << c.line;
        // Each case gives just a fragment of the message, so wording around it can change without
        // breaking the test.
        EXPECT_NE(p.error.find(c.error), std::string::npos) << c.line << " gave: " << p.error;
    }
}

}  // namespace
}  // namespace app::script
