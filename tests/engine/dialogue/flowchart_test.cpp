/*
 * Checks the parsing of dialogue flowcharts and of the cast table that names their speakers, from
 * text and from files. Parsing gives either a complete result or nothing plus an error message,
 * and the tests look for parts of that message which say where the problem is and what was
 * expected. Texts are keyed by language code, with the empty code as the default that others fall
 * back to. The codes are also checked against the locale list, since both must keep the same
 * order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/dialogue/flowchart.h"
#include "sample_chart.h"

namespace engine {
namespace {

using testing::kSampleChart;

Flowchart loadSample() {
    std::string error;
    auto chart = Flowchart::parse(kSampleChart, "sample.json", error);
    // `ASSERT_TRUE` cannot be used in a function that returns a value, so a failed parse is
    // recorded here and the test goes on with an empty chart.
    EXPECT_TRUE(chart) << error;
    return chart.value_or(Flowchart{});
}

// Neither a different case nor a prefix of a name counts as a match. A block with no lines is
// still found, which sets it apart from an absent one, where the result is null.
TEST(FlowchartTest, FindsBlocksByExactName) {
    const Flowchart chart = loadSample();
    const struct {
        const char* name;
        bool present;
        size_t lines;
    } cases[] = {{"StartChat00", true, 3}, {"EndChat00", true, 1}, {"Empty", true, 0},
                 {"startchat00", false, 0}, {"StartChat0", false, 0}, {"", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(chart.hasBlock(c.name), c.present);
        const DialogueBlock* block = chart.findBlock(c.name);
        ASSERT_EQ(block != nullptr, c.present);
        if (block) {
            EXPECT_EQ(block->lines.size(), c.lines);
        }
    }
}

// The saved language number picks a locale, and the locale its code in dialogue files.
TEST(FlowchartTest, EachLocaleHasOneLanguageCodeInTheLocaleListsOrder) {
    const char* const expected[] = {"", "EN", "JP", "TC"};
    // Both sizes are checked before the loop, so the index stays in range in each list.
    ASSERT_EQ(languageCodes().size(), std::size(expected));
    ASSERT_EQ(LocaleList().locales().size(), std::size(expected));
    for (int i = 0; i < static_cast<int>(std::size(expected)); ++i) {
        SCOPED_TRACE(i);
        const Locale* locale = localeAt(i);
        ASSERT_NE(locale, nullptr);
        EXPECT_EQ(languageCodeOf(*locale), expected[i]);
        EXPECT_EQ(languageCodes()[static_cast<size_t>(i)], expected[i]);
        EXPECT_TRUE(isLanguageCode(expected[i]));
    }
    // Locale names and lower-case forms are not codes, and neither is "CN", as the first locale
    // uses the empty code.
    for (const char* other : {"CN", "en", "zh-Hans", "XX"}) EXPECT_FALSE(isLanguageCode(other)) << other;
}

// The second line of StartChat00 has no "JP" or "TC" text and EndChat00 has no "EN", so those rows
// expect the default text. "TC" falls straight back to it and does not borrow from another
// language.
TEST(FlowchartTest, MissingLanguageFallsBackToDefaultCode) {
    const Flowchart chart = loadSample();
    const struct {
        const char* block;
        size_t line;
        const char* code;
        const char* text;
    } cases[] = {
        {"StartChat00", 0, "", "你好"},   {"StartChat00", 0, "EN", "Hello"}, {"StartChat00", 0, "JP", "こんにちは"},
        {"StartChat00", 0, "TC", "妳好"}, {"StartChat00", 1, "EN", "Meow"},  {"StartChat00", 1, "JP", "喵"},
        {"StartChat00", 1, "TC", "喵"},   {"EndChat00", 0, "EN", "再见"},    {"EndChat00", 0, "JP", "さようなら"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.block) + " " + std::to_string(c.line) + " \"" + c.code + "\"");
        EXPECT_EQ(chart.findBlock(c.block)->lines.at(c.line).text(c.code), c.text);
    }
}

// A block is only a few lines of text; one written badly should say where, and take nothing else with it.
TEST(FlowchartTest, BadTextIsRejectedWholeWithItsPlace) {
    const std::string goodBlock = R"({"name": "A", "lines": [{"speaker": "S", "text": {"": "x"}}]})";
    auto inSecondBlock = [&](const std::string& line) {
        return R"({"blocks": [)" + goodBlock + R"(, {"name": "B", "lines": [{"speaker": "S", "text": {"": "y"}}, )" +
               line + "]}]}";
    };
    const struct {
        const char* name;
        std::string json;
        std::vector<std::string> mentions;
    } cases[] = {
        {"not JSON", R"({"blocks": [)", {"bad.json", "not valid JSON"}},
        {"bad UTF-8", "{\"blocks\": [{\"name\": \"\xFF\", \"lines\": []}]}", {"bad.json", "not valid JSON"}},
        {"root not an object", "[]", {"bad.json", "an object with \"blocks\""}},
        {"no blocks", "{}", {"bad.json", "\"blocks\" as an array"}},
        {"block not an object", R"({"blocks": [)" + goodBlock + ", 3]}", {"block 2", "a block object"}},
        {"block without name", R"({"blocks": [{"lines": []}]})", {"block 1", "\"name\" as a string"}},
        {"empty name", R"({"blocks": [{"name": "", "lines": []}]})", {"block 1", "non-empty \"name\""}},
        {"duplicate name", R"({"blocks": [)" + goodBlock + ", " + goodBlock + "]}",
         {"block \"A\"", "not used by an earlier block"}},
        {"lines not an array", R"({"blocks": [{"name": "A", "lines": {}}]})", {"block \"A\"", "\"lines\" as an array"}},
        {"line not an object", inSecondBlock("\"hi\""), {"block \"B\" line 2", "a line object"}},
        {"speaker missing", inSecondBlock(R"({"text": {"": "z"}})"), {"block \"B\" line 2", "\"speaker\" as a string"}},
        {"speaker a number", inSecondBlock(R"({"speaker": 1, "text": {"": "z"}})"), {"line 2", "\"speaker\""}},
        {"text a string", inSecondBlock(R"({"speaker": "S", "text": "z"})"),
         {"block \"B\" line 2", "\"text\" as an object of texts by language code"}},
        {"unknown code", inSecondBlock(R"({"speaker": "S", "text": {"": "z", "En": "z"}})"),
         {"block \"B\" line 2", "a language code of \"\", \"EN\", \"JP\", \"TC\", not \"En\""}},
        // The first locale's texts are the default; its column is no code of its own.
        {"the first locale's column", inSecondBlock(R"({"speaker": "S", "text": {"": "z", "CN": "z"}})"),
         {"block \"B\" line 2", "not \"CN\""}},
        {"text not a string", inSecondBlock(R"({"speaker": "S", "text": {"": "z", "JP": null}})"),
         {"line 2", "the \"JP\" text as a string"}},
        {"default code missing", inSecondBlock(R"({"speaker": "S", "text": {"EN": "z"}})"),
         {"block \"B\" line 2", "default language code"}},
        // The names live in the one cast file, so that a character is called the same in every stage.
        {"speakers of its own", R"({"blocks": [], "speakers": {"S": {"": "Sam"}}})", {"bad.json", "cast file"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop, so a message from an earlier case cannot satisfy this one.
        std::string error;
        EXPECT_FALSE(Flowchart::parse(c.json, "bad.json", error));
        for (const std::string& part : c.mentions) EXPECT_NE(error.find(part), std::string::npos) << error;
    }
}

// A speaker the table does not know is shown under the name used in the dialogue, so `name` always
// has something to return here and `has` is needed to tell the two apart. A known speaker must
// have a default name, or there would be nothing to fall back to for a language without its own.
TEST(CastTest, GivesEachSpeakerTheNameOfTheLanguageAndRefusesABrokenTable) {
    std::string error;
    const auto cast = Cast::parse(R"({"Sam": {"": "山姆", "EN": "Sam", "JP": "サム"}})", "cast.json", error);
    ASSERT_TRUE(cast) << error;
    EXPECT_EQ(cast->name("Sam", "JP"), "サム");
    EXPECT_EQ(cast->name("Sam", "TC"), "山姆");  // no text of its own: the default
    EXPECT_EQ(cast->name("Stranger", "EN"), "Stranger");
    EXPECT_TRUE(cast->has("Sam"));
    EXPECT_FALSE(cast->has("Stranger"));

    const struct {
        const char* name;
        const char* json;
        std::vector<std::string> mentions;
    } cases[] = {
        {"not an object", "[]", {"cast.json", "an object of names by speaker"}},
        {"names a string", R"({"S": "Sam"})", {"of speaker \"S\"", "an object of names"}},
        {"name without default", R"({"S": {"EN": "Sam"}})", {"of speaker \"S\"", "default language code"}},
        {"unknown code", R"({"S": {"": "Sam", "DE": "Sam"}})", {"of speaker \"S\"", "not \"DE\""}},
        {"not JSON", "{", {"cast.json", "not valid JSON"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Cast::parse(c.json, "cast.json", error));
        for (const std::string& part : c.mentions) EXPECT_NE(error.find(part), std::string::npos) << error;
    }
}

TEST(FlowchartTest, LoadsFromFileAndNamesAnUnreadableOne) {
    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("flowchart_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string good = (dir / "stage.json").string();
    // The stream is a temporary, so it is closed and its text written out by the end of this
    // statement, before the file is loaded.
    std::ofstream(good) << kSampleChart;
    std::string error;
    const auto chart = Flowchart::load(good, error);
    ASSERT_TRUE(chart) << error;
    EXPECT_TRUE(chart->hasBlock("EndChat00"));

    const std::string missing = (dir / "missing.json").string();
    EXPECT_FALSE(Flowchart::load(missing, error));
    EXPECT_NE(error.find(missing), std::string::npos) << error;
    // Opening a folder for reading can succeed on Linux and fail only at the first read, so a
    // check on opening alone would not catch this.
    EXPECT_FALSE(Flowchart::load(dir.string(), error)) << "a folder is not a flowchart";
    const std::string empty = (dir / "empty.json").string();
    // Creates a file of zero bytes. The braces matter: with parentheses this would declare a new
    // stream variable called `empty` and create no file.
    std::ofstream{empty};
    EXPECT_FALSE(Flowchart::load(empty, error));
    EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
