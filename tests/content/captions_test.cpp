// Every fixed caption of the game's scenes and templates is a localised label, every localised label finds
// its text in all four languages, and so does every key of every texts file (code reads some of them), so no
// screen mixes languages.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "engine/base/json_text.h"
#include "engine/core/assets.h"
#include "engine/core/loader.h"
#include "engine/text/locale_list.h"
#include "engine/text/string_table.h"

namespace {

namespace fs = std::filesystem;

// `localized` points into a parsed document, so the documents must stay alive as long as the
// labels are used.
struct Label {
    std::string file, path, text;
    const engine::Json* localized;  // the LocalizedText entry beside the label, if any
};

// A value that is no object, a missing key and a value that is no string all give an empty string,
// so callers need no checks of their own.
std::string field(const engine::Json& j, const char* key) {
    return j.is_object() && j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string();
}

// Returns a reference, so the fallback for a missing or mistyped list has to be static; a local
// array would be gone by the time the caller loops over it.
const engine::Json& list(const engine::Json& j, const char* key) {
    static const engine::Json none = engine::Json::array();
    return j.is_object() && j.contains(key) && j[key].is_array() ? j[key] : none;
}

// Walks the object tree and adds a label for each object that has a Text or a LocalizedText
// component. The path grows by one name per level, as in Canvas, then Canvas/Panels, and serves
// the failure messages.
void collect(const engine::Json& object, const std::string& parent, const std::string& file, std::vector<Label>& out) {
    const std::string path = parent.empty() ? field(object, "name") : parent + "/" + field(object, "name");
    const engine::Json* text = nullptr;
    const engine::Json* localized = nullptr;
    for (const engine::Json& c : list(object, "components")) {
        if (field(c, "type") == "Text") text = &c;
        if (field(c, "type") == "LocalizedText") localized = &c;
    }
    // A LocalizedText without a Text beside it is recorded too, with empty text: the caption test
    // passes over it, but the language test still looks up its key.
    if (text || localized) out.push_back({file, path, text ? field(*text, "text") : "", localized});
    for (const engine::Json& child : list(object, "children")) collect(child, path, file, out);
}

// Scenes and templates of the game; the demo scenes show all four languages side by side on purpose.
std::vector<Label> labelsOfTheGame(std::vector<engine::Json>& keep) {
    // `keep` owns the parsed documents that the labels point into. Callers reserve room for 256
    // first, so adding a document up to that number doesn't move the earlier ones.
    std::vector<Label> labels;
    const fs::path root = LOOKOUT_ASSET_DIR;
    for (const char* folder : {"Scenes", "Prefabs"})
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string name = entry.path().filename().string();
            // build.json is the list of scenes and holds no objects of its own.
            if (entry.path().extension() != ".json" || name == "build.json" || name.starts_with("Demo")) continue;
            keep.push_back(engine::readJsonFile(entry.path().string()));
            const engine::Json& doc = keep.back();
            const std::string file = fs::relative(entry.path(), root).string();
            // A scene file holds a list of root objects under "objects"; a template file is itself
            // the root object.
            if (doc.contains("objects"))
                for (const engine::Json& o : list(doc, "objects")) collect(o, "", file, labels);
            else
                collect(doc, "", file, labels);
        }
    return labels;
}

// Numbers and counters ("0/0", "120", also in colour tags) read the same in every language.
bool hasWords(const std::string& text) {
    // Letters inside a tag don't count: in "<color=red>3/5</color>" just 3/5 is looked at, so the
    // answer is false. Bytes from 0x80 up belong to non-ASCII UTF-8 characters and count as words.
    // The loop variable is unsigned because `std::isalpha` is undefined for negative values.
    bool inTag = false;
    for (unsigned char c : text) {
        if (c == '<') inTag = true;
        if (!inTag && (std::isalpha(c) || c >= 0x80)) return true;
        if (c == '>') inTag = false;
    }
    return false;
}

TEST(CaptionsTest, EveryFixedCaptionIsALocalisedLabel) {
    std::vector<engine::Json> docs;
    docs.reserve(256);
    const std::vector<Label> labels = labelsOfTheGame(docs);
    // Guards against a wrong folder or a changed file layout, where an empty list would pass the
    // loop below.
    ASSERT_GT(labels.size(), 50u);
    for (const Label& l : labels)
        if (hasWords(l.text)) {
            // EXPECT lets the loop go on, so one run names all the captions that lack a
            // LocalizedText.
            EXPECT_NE(l.localized, nullptr) << l.file << ": '" << l.path << "' shows \"" << l.text << "\" in every language";
        }
}

TEST(CaptionsTest, EveryLocalisedLabelHasItsTextInAllFourLanguages) {
    std::vector<engine::Json> docs;
    docs.reserve(256);
    const engine::LocaleList locales;
    int checked = 0;
    for (const Label& l : labelsOfTheGame(docs)) {
        // Plain labels are the concern of the test above.
        if (!l.localized) continue;
        SCOPED_TRACE(l.file + ": " + l.path);
        const std::string table = field(*l.localized, "table");
        const std::string key = field(*l.localized, "key");
        // ASSERT, because the table is loaded on the next line.
        ASSERT_TRUE(engine::Assets::exists(table)) << table;
        auto texts = engine::StringTable::loadFile(table);
        for (const engine::Locale& locale : locales.locales()) {
            const std::string* text = texts->find(key, locale.column);
            // `find` gives a pointer that is null when the text is missing, and the next line
            // dereferences it, so the test has to stop here.
            ASSERT_NE(text, nullptr) << key << " has no " << locale.column << " text";
            EXPECT_FALSE(text->empty()) << key << " " << locale.column;
        }
        ++checked;
    }
    EXPECT_GT(checked, 50);
}

TEST(CaptionsTest, EveryKeyOfEveryTextsFileHasItsTextInAllFourLanguages) {
    const engine::LocaleList locales;
    int files = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(LOOKOUT_ASSET_DIR) / "Texts")) {
        if (entry.path().extension() != ".json") continue;
        const std::string table = "Texts/" + entry.path().filename().string();
        SCOPED_TRACE(table);
        auto texts = engine::StringTable::loadFile(table);
        EXPECT_GT(texts->size(), 0u);
        // Starts from the table's keys, not from the labels, so a key that no scene or template
        // mentions is covered as well.
        for (const auto& [key, byColumn] : texts->entries()) {
            for (const engine::Locale& locale : locales.locales()) {
                const auto text = byColumn.find(locale.column);
                ASSERT_NE(text, byColumn.end()) << key << " has no " << locale.column << " text";
                EXPECT_FALSE(text->second.empty()) << key << " " << locale.column;
            }
            // Each language was found above, so equal sizes mean there are no further columns:
            // with four languages, a key with five texts fails here.
            EXPECT_EQ(byColumn.size(), locales.locales().size()) << key << " has a text in a language the game lacks";
        }
        ++files;
    }
    // One interface file plus one for each of the 13 stages, 0 to 12, makes 14.
    EXPECT_GE(files, 14) << "the interface texts and one file per stage";
}

}  // namespace
