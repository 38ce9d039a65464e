#include <gtest/gtest.h>

#include "engine/text/text_wrap.h"

namespace engine {
namespace {

// Every code point is one unit wide, so widths read as character counts.
float units(std::string_view s) {
    float n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::vector<std::string> texts(const std::vector<TextLine>& lines) {
    std::vector<std::string> out;
    for (const TextLine& l : lines) {
        std::string t;
        for (const TextRun& r : l.runs) t += r.text;
        out.push_back(t);
    }
    return out;
}

struct WrapCase {
    const char* text;
    float width;
    std::vector<std::string> lines;
};

void expectWraps(const std::vector<WrapCase>& cases) {
    for (const WrapCase& c : cases)
        EXPECT_EQ(texts(wrapLines(parseRichText(c.text).lines, c.width, units)), c.lines) << c.text;
}

TEST(TextWrapTest, BreaksBetweenWordsAndBetweenCjkCharactersAndKeepsLongWordsWhole) {
    expectWraps({
        {"an old iron anchor", 9, {"an old", "iron", "anchor"}},
        {"an old iron anchor", 100, {"an old iron anchor"}},
        {"一只旧铁锚，稳住过许多小船。", 5, {"一只旧铁", "锚，稳住过", "许多小船。"}},
        {"鍵をさがして key", 4, {"鍵をさが", "して", "key"}},
        {"unbreakable", 4, {"unbreakable"}},
        {"two<br>lines here", 5, {"two", "lines", "here"}},
        {"", 5, {""}},
    });
}

// Closing punctuation (and small kana) never begins a line, opening punctuation never ends one.
TEST(TextWrapTest, PunctuationStaysWithTheCharacterItBelongsTo) {
    expectWraps({
        {"你找到了！太好了。", 4, {"你找到", "了！太好", "了。"}},
        {"一封信：「来吧」", 3, {"一封", "信：", "「来", "吧」"}},
        {"ちょっと待って", 2, {"ちょっ", "と", "待っ", "て"}},  // a glued group wider than the line keeps it whole
        {"见（港口）", 2, {"见", "（港", "口）"}},
        {"ok, then", 3, {"ok,", "then"}},
        {"。。。。", 2, {"。。。。"}},  // nothing to break at: one line, as a long word
    });
}

// A katakana run is a word and a Latin word stays whole beside Chinese or Japanese: a break goes between
// words, or between the characters around them.
TEST(TextWrapTest, KatakanaRunsAndLatinWordsAreNeverSplit) {
    expectWraps({
        {"広告を見てアンロック", 7, {"広告を見て", "アンロック"}},
        {"広告を見てアンロック", 5, {"広告を見て", "アンロック"}},
        {"TapTap ログイン", 7, {"TapTap", "ログイン"}},
        {"TapTapログイン", 7, {"TapTap", "ログイン"}},
        {"ゲーム・オーバー", 5, {"ゲーム・", "オーバー"}},
        {"スーパーマーケット", 4, {"スーパーマーケット"}},  // wider than the line: a line of its own
        {"用Facebook登录", 5, {"用", "Facebook", "登录"}},
        {"ピップのカメラ", 5, {"ピップの", "カメラ"}},
        {"ｱﾝﾛｯｸする", 5, {"ｱﾝﾛｯｸ", "する"}},
    });
}

TEST(TextWrapTest, ColoursStayWithTheirWords) {
    const auto lines = wrapLines(parseRichText("find the <color=#FF0000>red key</color> now").lines, 8, units);
    ASSERT_EQ(texts(lines), (std::vector<std::string>{"find the", "red key", "now"}));
    ASSERT_EQ(lines[1].runs.size(), 1u);
    EXPECT_EQ(lines[1].runs[0].color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(lines[0].runs[0].color);
}

}  // namespace
}  // namespace engine
