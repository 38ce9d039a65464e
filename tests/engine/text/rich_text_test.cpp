/*
 * Checks parseRichText from two sides. A table pairs source strings with the exact lines and runs
 * they should give, covering colour nesting, line breaks, malformed tags kept as text and broken
 * UTF-8. A seeded random test then feeds in mixtures of tag pieces and stray bytes, and checks
 * rules that hold for whatever input comes: at least one line, no empty run, well-formed text in
 * the runs.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/text/rich_text.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

Color rgba(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}
// A run outside colour tags holds no colour at all, which is a different result from an explicit
// white.
TextRun plain(std::string text) { return {std::move(text), std::nullopt}; }
TextRun colored(std::string text, Color c) { return {std::move(text), c}; }

const Color kRed = rgba(255, 0, 0);
const Color kGreen = rgba(0, 255, 0);
const std::string kMark = "\xEF\xBF\xBD";  // U+FFFD

struct Case {
    const char* name;
    std::string source;
    std::vector<TextLine> lines;
};

// The outer braces are the vector of lines, the next pair one line, the innermost its runs, so
// {{}} is one line without runs. The table copies kRed, kGreen and kMark while it is being
// initialised, so it has to stay below them. "a\xFF" "b" is split in two because a hex escape
// would otherwise swallow the b as another digit.
const std::vector<Case> kCases = {
    {"plain", "Hello", {{{plain("Hello")}}}},
    {"empty text is one empty line", "", {{}}},
    {"score line", "7  <color=#13DEFF>120</color>", {{{plain("7  "), colored("120", rgba(0x13, 0xDE, 0xFF))}}}},
    {"nesting restores the outer colour", "<color=#FF0000>a<color=#00FF00>b</color>c</color>d",
     {{{colored("a", kRed), colored("b", kGreen), colored("c", kRed), plain("d")}}}},
    {"alpha channel", "<color=#FF000080>x</color>", {{{colored("x", rgba(255, 0, 0, 0x80))}}}},
    {"lower-case hex, never closed", "a<color=#00ff00>b", {{{plain("a"), colored("b", kGreen)}}}},
    {"line-break tag", "SSSuper<br>Fluffy!!!", {{{plain("SSSuper")}}, {{plain("Fluffy!!!")}}}},
    {"newline", "a\nb", {{{plain("a")}}, {{plain("b")}}}},
    {"windows newline is one break", "a\r\nb", {{{plain("a")}}, {{plain("b")}}}},
    {"trailing break leaves an empty line", "a<br>", {{{plain("a")}}, {}}},
    {"colour carries over a break", "<color=#FF0000>a<br>b</color>c",
     {{{colored("a", kRed)}}, {{colored("b", kRed), plain("c")}}}},
    {"same colour nested merges", "<color=#FF0000>a<color=#FF0000>b</color></color>", {{{colored("ab", kRed)}}}},
    {"unknown tags stay", "<b>bold</b>", {{{plain("<b>bold</b>")}}}},
    {"five hex digits", "<color=#12345>x</color>", {{{plain("<color=#12345>x</color>")}}}},
    {"not hex", "<color=#GG0000>x", {{{plain("<color=#GG0000>x")}}}},
    {"named colour", "<color=red>x", {{{plain("<color=red>x")}}}},
    {"tag never closed", "<color=#FF0000", {{{plain("<color=#FF0000")}}}},
    {"stray closing tag", "a</color>b", {{{plain("a</color>b")}}}},
    {"upper-case tag", "a<BR>b", {{{plain("a<BR>b")}}}},
    {"angle brackets as text", "1 < 2 > 0", {{{plain("1 < 2 > 0")}}}},
    {"cut-off break tag", "a<br", {{{plain("a<br")}}}},
    {"bracket before a tag", "<<br>", {{{plain("<")}}, {}}},
    {"CJK text", "你好<color=#FF0000>世界</color><br>こんにちは",
     {{{plain("你好"), colored("世界", kRed)}}, {{plain("こんにちは")}}}},
    {"stray byte", "a\xFF" "b", {{{plain("a" + kMark + "b")}}}},
    {"character cut short before a tag", "\xE4\xBD<br>x", {{{plain(kMark)}}, {{plain("x")}}}},
    {"character cut short inside colour", "<color=#FF0000>\xE4</color>", {{{colored(kMark, kRed)}}}},
    {"lone continuation bytes", "\x80\x80", {{{plain(kMark + kMark)}}}},
};

TEST(RichTextTest, ParsesTable) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseRichText(c.source).lines, c.lines);
    }
}

// Whatever the bytes, the parse succeeds and every run is valid UTF-8 that a font can be given as is.
TEST(RichTextTest, RandomBytesGiveValidRuns) {
    // The characters can spell both real tags and near misses, and the bytes can form whole
    // characters, cut ones, or 0xFF, which UTF-8 has no use for.
    const std::string alphabet = "<>/=#colrbFA09\n\r\xE4\xBD\xA0\xFF\xC3\xA9 x";
    // The fixed seed repeats the same sources from run to run, so a failure can be reproduced.
    std::mt19937 random(7);
    // Both bounds are inclusive, hence size() - 1. A length of 0 gives an empty source, which must
    // still parse to one line.
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1), length(0, 40);
    for (int round = 0; round < 2000; ++round) {
        std::string source;
        for (size_t n = length(random); n > 0; --n) source += alphabet[pick(random)];
        const RichText parsed = parseRichText(source);
        ASSERT_FALSE(parsed.lines.empty());
        for (const TextLine& line : parsed.lines) {
            for (const TextRun& run : line.runs) {
                ASSERT_FALSE(run.text.empty());
                // Sanitizing leaves well-formed text unchanged, so a difference means the run held
                // broken bytes.
                ASSERT_EQ(sanitizeUtf8(run.text), run.text) << "source: " << source;
            }
        }
    }
}

}  // namespace
}  // namespace engine
