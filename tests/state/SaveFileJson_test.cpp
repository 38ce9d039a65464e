/*
 * Checks the save file's text in both directions: saveFileText turns a root record into JSON, and
 * parseSaveFileText reads it back while tolerating damaged values. Writing is tested for key
 * order, number format and agreement with the nlohmann library. Reading is tested with one damaged
 * text after another, each with the values expected and the message that must be logged. Text that
 * is no root record at all throws SaveFormatError instead. Most round trips compare the written
 * text of two records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "game/state/SaveFileJson.h"
#include "save_test_support.h"

namespace {

using Json = nlohmann::ordered_json;
using TemplateRef = engine::AssetRef<engine::Template>;

// Gives keys in the order they stand in the text, since the ordered JSON type keeps insertion
// order.
std::vector<std::string> keysOf(const Json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

// Record 0 keeps its initial values and record 1 is filled, with arrays of differing lengths and a
// mix of true and false, so that swapped or shifted fields would show.
DataList playedRoot() {
    DataList root;
    root.BGM = 0.3f;
    root.languageID = 2;
    root.dogStageScore = 4200;
    root.plantGrowState[2] = true;
    root.dataList.resize(2);
    StageData& r = root.dataList[1];
    r.isUnlock = r.isPlayedAds = r.isPlay = true;
    r.bagSlotFull = {true, false};
    // The second slot is an empty reference, which is written as null and must come back as an
    // empty reference in the same slot.
    r.bagSlotItem = {TemplateRef("Prefabs/Items/key_icon"), TemplateRef()};
    r.isUsingItem = {true, false};
    r.actionItemName = {"key", ""};
    r.onlyHavePart = {true};
    r.havePart = {false, true};
    r.haveTarget = {true, false, true};
    r.haveAction = {true, false};
    r.haveUsingObject = {false, true, false};
    r.currentPart = 3;
    return root;
}

TEST(SaveFileJsonTest, KeysFollowDeclarationOrderWithFourSpaceIndent) {
    std::string text = saveFileText(playedRoot());
    Json j = Json::parse(text);
    EXPECT_EQ(keysOf(j), (std::vector<std::string>{"BGM", "FX", "EAX", "scrollSpeed", "fullScreen", "languageID",
                                                  "renderScale", "renderScaleIndex", "dogStageScore", "getDogNum",
                                                  "plantGrowState", "dataList"}));
    EXPECT_EQ(keysOf(j["dataList"][1]),
              (std::vector<std::string>{"isFinish", "isUnlock", "isPlayedAds", "isPlay", "bagSlotFull", "bagSlotItem",
                                        "isUsingItem", "actionItemName", "onlyHavePart", "havePart", "haveTarget",
                                        "haveAction", "haveUsingObject", "currentPart"}));
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // beginning of the text.
    EXPECT_EQ(text.rfind("{\n    \"BGM\": 0.3,\n", 0), 0u) << text.substr(0, 40);
    EXPECT_EQ(j["dataList"][1]["bagSlotItem"], Json::parse(R"(["Prefabs/Items/key_icon", null])"));
}

TEST(SaveFileJsonTest, FloatsAreWrittenInShortestFormAndReadBackExactly) {
    const std::vector<std::pair<float, const char*>> cases = {
        {0.8f, "0.8"}, {0.75f, "0.75"}, {1.0f, "1.0"}, {0.1f, "0.1"},
        {1.0f / 3.0f, "0.33333334"}, {0.0f, "0.0"}, {-2.5f, "-2.5"}, {1e-7f, "1e-07"},
    };
    for (auto [value, text] : cases) {
        SCOPED_TRACE(text);
        DataList root;
        root.scrollSpeed = value;
        std::string file = saveFileText(root);
        // The key in front and the comma and line break behind pin the whole number down: 0.1
        // would not be accepted as the start of a longer one.
        EXPECT_NE(file.find(std::string("\"scrollSpeed\": ") + text + ",\n"), std::string::npos);
        // Read back through the settings' range: a speed outside it comes back at its nearer end.
        const float expected = std::clamp(value, 0.2f, 2.0f);
        float back = parseSaveFileText(file).scrollSpeed;
        // Compares bits, so the value must come back exactly and not just nearly. For example 0.75
        // returns as 0.75, while -2.5 is written as it is but returns as 0.2, the lower end of the
        // range.
        EXPECT_EQ(std::memcmp(&back, &expected, sizeof value), 0);
    }
}

TEST(SaveFileJsonTest, RoundTripKeepsEveryField) {
    const DataList all = everyFieldSet(3);
    // Comparing texts covers each field the writer puts out, but would miss a field that it leaves
    // out.
    EXPECT_EQ(saveFileText(parseSaveFileText(saveFileText(all))), saveFileText(all));
    // Guards the check above: if the filled root were written like an initial one, a reader that
    // dropped everything could still pass.
    EXPECT_NE(saveFileText(all), saveFileText(DataList{}));

    DataList root = playedRoot();
    DataList back = parseSaveFileText(saveFileText(root));
    EXPECT_EQ(saveFileText(back), saveFileText(root));
    const StageData& r = back.dataList[1];
    EXPECT_EQ(r.bagSlotItem[0].path(), "Prefabs/Items/key_icon");
    EXPECT_TRUE(r.bagSlotItem[1].empty());
    EXPECT_EQ(r.haveTarget.values(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(back.plantGrowState.values(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(back.dogStageScore, 4200);
}

// The library, given the document we wrote, prints the very same bytes: layout, escapes and numbers.
TEST(SaveFileJsonTest, TextIsWhatTheLibraryPrintsForTheSameRecord) {
    // Three shapes are covered: thirteen filled records, a mix of filled and initial ones, and a
    // root as first created.
    for (const DataList& root : {everyFieldSet(13), playedRoot(), DataList{}}) {
        const std::string text = saveFileText(root);
        EXPECT_EQ(Json::parse(text).dump(4, ' ', false, Json::error_handler_t::replace), text);
    }
}

// Adds nothing to the save folder fixture; it gives the reading tests their own suite name along
// with the folder and captured log.
class LenientReadTest : public SaveFolderTest {};

// Written by an earlier build, through the library: every field set, awkward strings (quotes, control
// characters, non-ASCII, a bad byte already replaced) and floats in each of their printed forms.
TEST_F(LenientReadTest, AnEarlierBuildsFileIsRewrittenByteForByte) {
    const std::string old =
        engine::readTextFile(std::filesystem::path(LOOKOUT_TEST_FIXTURES) / "state" / "played-save.json");
    // Identical bytes mean that no value was dropped, clamped or printed in another form on the
    // way through.
    EXPECT_EQ(saveFileText(parseSaveFileText(old)), old);
    putSave(old);
    DataSaveManager manager;
    manager.wake();
    manager.SaveData();
    EXPECT_EQ(saveText(), old);
    // An empty log shows that no value needed a correction and that waking and saving went without
    // a message.
    EXPECT_TRUE(log->last_formatted().empty());
}

TEST_F(LenientReadTest, BadValuesTakeInitialValuesAndAreLogged) {
    // One damaged text, a check on the record read from it, and a piece of the message expected in
    // the log.
    struct Case {
        const char* name;
        const char* json;
        std::function<void(const DataList&)> check;
        const char* logPart;  // nullptr: nothing to log
    };
    const std::vector<Case> cases = {
        {"missing keys", R"({"languageID": 3, "dataList": [{"isUnlock": true}]})",
         [](const DataList& d) {
             EXPECT_EQ(d.languageID, 3);
             // Keys that are absent leave the initial values standing, and an old save without
             // them is no reason for a message.
             EXPECT_EQ(d.BGM, 0.8f);
             EXPECT_EQ(d.renderScaleIndex, 1);
             EXPECT_EQ(d.plantGrowState.values(), std::vector<bool>(4, false));
             EXPECT_TRUE(d.dataList[0].isUnlock);
             EXPECT_TRUE(d.dataList[0].haveTarget.empty());
         },
         nullptr},
        {"unknown keys", R"({"version": 9, "FX": 0.25, "dataList": [{"secret": [1], "currentPart": 4}]})",
         [](const DataList& d) {
             EXPECT_EQ(d.FX, 0.25f);
             EXPECT_EQ(d.dataList[0].currentPart, 4);
             // An unknown key is ignored without a message and is not carried over, so it is gone
             // after the next save.
             EXPECT_EQ(Json::parse(saveFileText(d)).count("version"), 0u);
         },
         nullptr},
        {"string for a float", R"({"BGM": "loud", "FX": 0.1})",
         [](const DataList& d) {
             EXPECT_EQ(d.BGM, 0.8f);
             EXPECT_EQ(d.FX, 0.1f);
         },
         "root.BGM should be a float but is string"},
        {"float too big for a float", R"({"EAX": 1e300})", [](const DataList& d) { EXPECT_EQ(d.EAX, 0.5f); },
         "root.EAX"},
        {"fraction for an int", R"({"languageID": 2.5})", [](const DataList& d) { EXPECT_EQ(d.languageID, 0); },
         "root.languageID should be an int"},
        {"int out of range", R"({"dogStageScore": 99999999999})",
         [](const DataList& d) { EXPECT_EQ(d.dogStageScore, 0); }, "root.dogStageScore"},
        {"number for a bool", R"({"fullScreen": 0})", [](const DataList& d) { EXPECT_TRUE(d.fullScreen); },
         "root.fullScreen should be a boolean"},
        {"object for an array", R"({"dataList": [{"haveTarget": {"a": true}}]})",
         [](const DataList& d) { EXPECT_TRUE(d.dataList[0].haveTarget.empty()); },
         "dataList[0].haveTarget should be an array"},
        {"bad entries keep their slot", R"({"dataList": [{"bagSlotFull": [true, 3, true],
             "bagSlotItem": ["Prefabs/Items/rope", 7, null], "actionItemName": ["rope", null, false]}]})",
         [](const DataList& d) {
             const StageData& r = d.dataList[0];
             // A bad entry becomes an initial value in its place and is not removed: [true, 3,
             // true] reads as true, false, true. Removing it would shift the later slots.
             EXPECT_EQ(r.bagSlotFull.values(), (std::vector<bool>{true, false, true}));
             EXPECT_EQ(r.bagSlotItem[0].path(), "Prefabs/Items/rope");
             EXPECT_TRUE(r.bagSlotItem[1].empty());
             EXPECT_TRUE(r.bagSlotItem[2].empty());
             EXPECT_EQ(r.actionItemName.values(), (std::vector<std::string>{"rope", "", ""}));
         },
         "dataList[0].bagSlotItem[1] should be a resource path or null but is number"},
        {"number beyond a double", R"({"BGM": 1e400, "FX": -1e400, "languageID": 2, "dataList": [{"currentPart": 5}]})",
         [](const DataList& d) {
             // 1e400 does not fit a double, so both settings fall back to their initial values,
             // while the keys after them are still read.
             EXPECT_EQ(d.BGM, 0.8f);
             EXPECT_EQ(d.FX, 0.5f);
             EXPECT_EQ(d.languageID, 2);
             EXPECT_EQ(d.dataList.at(0).currentPart, 5);
         },
         "BGM is a number too large to read"},
        {"invalid UTF-8 in a string", "{\"dataList\": [{\"actionItemName\": [\"rope\", \"ke\xffy\"], \"currentPart\": 2}]}",
         [](const DataList& d) {
             // The whole string is dropped to empty, not repaired, and its neighbour and the next
             // key are kept.
             EXPECT_EQ(d.dataList.at(0).actionItemName.values(), (std::vector<std::string>{"rope", ""}));
             EXPECT_EQ(d.dataList.at(0).currentPart, 2);
         },
         "dataList[0].actionItemName[1] is a string that is not valid UTF-8"},
        {"invalid UTF-8 in a key", "{\"B\xc3GM\": 0.1, \"FX\": 0.2}", [](const DataList& d) { EXPECT_EQ(d.FX, 0.2f); },
         "is a key that is not valid UTF-8"},
        {"repeated key, the last one stands", R"({"FX": 0.1, "dataList": [{"currentPart": 1, "currentPart": 4}], "FX": 0.3})",
         [](const DataList& d) {
             // FX appears as 0.1 and then as 0.3, and the later value wins; the same holds inside
             // a stage record.
             EXPECT_EQ(d.FX, 0.3f);
             EXPECT_EQ(d.dataList.at(0).currentPart, 4);
         },
         "dataList[0].currentPart appears twice"},
        {"settings out of range are clamped",
         R"({"BGM": 3e38, "FX": -1, "EAX": 0.5, "scrollSpeed": -5, "renderScaleIndex": 99, "renderScale": 40})",
         [](const DataList& d) {
             // 3e38 still fits a float, so it is clamped to 1 and not replaced by the initial 0.8.
             // Contrast the 1e300 given for EAX in an earlier case, which fits no float and takes
             // the initial value.
             EXPECT_EQ(d.BGM, 1.0f);
             EXPECT_EQ(d.FX, 0.0f);
             EXPECT_EQ(d.EAX, 0.5f);
             EXPECT_EQ(d.scrollSpeed, 0.2f);
             EXPECT_EQ(d.renderScaleIndex, 2);
             EXPECT_EQ(d.renderScale, 1.0f);
         },
         "root.renderScaleIndex is 99, out of 0..2; using 2"},
        {"garden of the wrong length", R"({"plantGrowState": [true, true, true, true, true, true]})",
         [](const DataList& d) { EXPECT_EQ(d.plantGrowState.values(), std::vector<bool>(4, true)); },
         "plantGrowState has 6 entries"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with an empty log; otherwise a message from an earlier case could
        // satisfy this one or spoil a case that expects none.
        restartLog();
        // A throw here would hide the cases after it: each case stands alone.
        std::optional<DataList> read;
        EXPECT_NO_THROW(read = parseSaveFileText(c.json));
        // Nothing was read if the parser threw. That failure is already recorded, and the empty
        // optional must not be dereferenced.
        if (!read) continue;
        c.check(*read);
        if (c.logPart) {
            EXPECT_TRUE(logged(c.logPart));
        } else {
            EXPECT_TRUE(log->last_formatted().empty());
        }
    }
}

TEST(SaveFileJsonTest, TextThatIsNoRootRecordIsRejected) {
    // A stage record that is no object rejects the whole text, whereas a wrong value inside a
    // record costs just that value. Valid JSON with another type at the top, such as a list, null
    // or a string, is refused in the same way as text cut short.
    for (const char* text : {"", "[]", "null", "{\"dataList\": [{}, 3]}", "{\"BGM\": 0.8", "\"x\""}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(parseSaveFileText(text), SaveFormatError);
    }
}

TEST(SaveFileJsonTest, BadUtf8InAToolNameDoesNotStopTheSave) {
    DataList root;
    root.dataList.resize(1);
    root.dataList[0].actionItemName = {std::string("ke\xffy")};
    Json back = Json::parse(saveFileText(root));
    // The bad byte is written as U+FFFD, the three bytes EF BF BD, so the saved file is valid
    // UTF-8 and can be parsed again. This differs from reading, where a string with a bad byte
    // becomes empty.
    EXPECT_EQ(back["dataList"][0]["actionItemName"][0], "ke\xEF\xBF\xBDy");
}

}  // namespace
