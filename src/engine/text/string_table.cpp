#include "engine/text/string_table.h"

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
    if (!j.is_object() || j.empty()) return false;
    for (const auto& [k, v] : j.items())
        if (!v.is_string()) return false;
    return true;
}

void collect(const Json& group, const std::string& prefix, Entries& out) {
    for (const auto& [name, value] : group.items()) {
        const std::string key = prefix.empty() ? name : prefix + "." + name;
        if (isLeaf(value)) {
            auto& texts = out[key];
            for (const auto& [column, text] : value.items()) texts[column] = text.get<std::string>();
        } else if (value.is_object()) {
            collect(value, key, out);
        }
    }
}

}  // namespace

std::shared_ptr<StringTable> StringTable::loadFile(const std::string& resourcePath) {
    const Json doc = readJsonFile(Assets::fullPath(resourcePath));
    if (!doc.is_object())
        throw LoadError(Assets::fullPath(resourcePath) + ": a texts file is a JSON object of groups and texts");
    auto table = std::make_shared<StringTable>();
    table->path_ = resourcePath;
    collect(doc, "", table->entries_);
    return table;
}

const std::string* StringTable::find(std::string_view key, std::string_view column) const {
    auto entry = entries_.find(key);
    return entry == entries_.end() ? nullptr : textInColumn(entry->second, column);
}

template <>
std::shared_ptr<StringTable> loadAsset<StringTable>(const std::string& path) {
    return cachedAsset<StringTable>(path, StringTable::loadFile);
}

}  // namespace engine
