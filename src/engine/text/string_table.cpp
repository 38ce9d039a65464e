/*
 * Loads a texts file into a flat map from dotted key to texts by column. Stage files go through a
 * strict check first, while other files simply lose whatever is not a text. Lookups then need no
 * JSON: find takes the key, and textInColumn picks the column.
 */
#include "engine/text/string_table.h"

#include <cctype>
#include <filesystem>

#include "engine/base/asset_ref.h"
#include "engine/base/json_text.h"
#include "engine/core/assets.h"
#include "engine/core/loader.h"
#include "engine/core/registry.h"
#include "engine/render/asset_helpers.h"

namespace engine {
namespace {

using Entries = std::map<std::string, TextColumns, std::less<>>;

bool isLeaf(const Json& j) {
    // An empty object holds no text in any column, so it counts as a group with nothing in it.
    if (!j.is_object() || j.empty()) return false;
    for (const auto& [k, v] : j.items())
        if (!v.is_string()) return false;
    return true;
}

// The prefix grows by one name per level: "title" holding "start" yields "title.start". An object
// that mixes strings with other values is not a leaf, so it is searched as a group and its own
// strings are dropped.
void collect(const Json& group, const std::string& prefix, Entries& out) {
    for (const auto& [name, value] : group.items()) {
        const std::string key = prefix.empty() ? name : prefix + "." + name;
        if (isLeaf(value)) {
            // A name that itself contains a dot can produce the same key as a nested path; the
            // columns then merge, and the later text wins.
            auto& texts = out[key];
            for (const auto& [column, text] : value.items()) texts[column] = text.get<std::string>();
        } else if (value.is_object()) {
            collect(value, key, out);
        }
    }
}

// "Texts/stage07", by its name.
bool isStageTexts(const std::string& resourcePath) {
    const std::string name = std::filesystem::path(resourcePath).stem().string();
    return name.size() == 7 && name.rfind("stage", 0) == 0 && std::isdigit(static_cast<unsigned char>(name[5])) &&
           std::isdigit(static_cast<unsigned char>(name[6]));
}

// A stage's texts file ("Texts/stage07.json", holding "stage": 7) is checked whole: its number, its title and
// every text in each of the four languages, so a gap shows at load and not as a blank label in play.
void checkStageTexts(const Json& doc, const std::string& resourcePath, const std::string& file) {
    // Always throws, which is why the code after a failed find can go on to use the iterator.
    auto bad = [&](const std::string& key, const std::string& why) {
        throw LoadError(file + ": \"" + key + "\" " + why);
    };
    // Relies on isStageTexts having matched the name: "stage07" leaves "07", which reads as 7.
    const int number = std::stoi(std::filesystem::path(resourcePath).stem().string().substr(5));
    const auto stage = doc.find("stage");
    if (stage == doc.end()) bad("stage", "is missing");
    if (!stage->is_number_integer() || stage->get<long long>() != number)
        bad("stage", "should be " + std::to_string(number) + " but is " + stage->dump());
    if (!doc.contains("title")) bad("title", "is missing");
    // A lambda cannot name itself, so it receives itself as an argument in order to recurse.
    auto walk = [&](auto& self, const Json& group, const std::string& prefix) -> void {
        for (const auto& [key, value] : group.items()) {
            const std::string path = prefix.empty() ? key : prefix + "." + key;
            // Only the top-level number is exempt; a "stage" inside a group has a longer path and
            // is checked like the rest.
            if (path == "stage") continue;
            if (!value.is_object() || value.empty())
                bad(path, std::string("should be a group or a text but is ") + value.type_name());
            bool anyString = false, allStrings = true;
            for (const auto& [column, text] : value.items()) {
                anyString = anyString || text.is_string();
                allStrings = allStrings && text.is_string();
            }
            // Without a single string this is a group, whose members must in turn be non-empty
            // objects. One string is enough to make it a text, which then needs all its columns.
            if (!anyString) {
                self(self, value, path);
                continue;
            }
            // Runs until localeAt returns nullptr, so a locale added to the fixed list is required
            // here as well.
            for (int i = 0; const Locale* locale = localeAt(i); ++i) {
                const std::string& column = locale->column;
                const auto it = value.find(column);
                if (it == value.end()) bad(path, "has no " + column + " text");
                if (!it->is_string()) bad(path + "." + column, std::string("should be a text but is ") + it->type_name());
            }
            // Comes after the column checks, so it reports only an extra member that is not a
            // string.
            if (!allStrings) bad(path, "mixes texts with other values");
        }
    };
    walk(walk, doc, "");
}

}  // namespace

std::shared_ptr<StringTable> StringTable::loadFile(const std::string& resourcePath) {
    const Json doc = readJsonFile(Assets::fullPath(resourcePath));
    if (!doc.is_object())
        throw LoadError(Assets::fullPath(resourcePath) + ": a texts file is a JSON object of groups and texts");
    if (isStageTexts(resourcePath)) checkStageTexts(doc, resourcePath, Assets::fullPath(resourcePath));
    auto table = std::make_shared<StringTable>();
    table->path_ = resourcePath;
    collect(doc, "", table->entries_);
    return table;
}

const std::string* StringTable::find(std::string_view key, std::string_view column) const {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    auto entry = entries_.find(key);
    return entry == entries_.end() ? nullptr : textInColumn(entry->second, column);
}

template <>
std::shared_ptr<StringTable> loadAsset<StringTable>(const std::string& path) {
    return cachedAsset<StringTable>(path, StringTable::loadFile);
}

}  // namespace engine
