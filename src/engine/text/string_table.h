#pragma once
// A texts file: groups of keys whose leaves hold one text per locale column, for example
//   {"title": {"start": {"CN": "开始", "EN": "Start", "JP": "スタート", "TC": "開始"}}, "stage": 0}
// A leaf is an object whose members are all strings; its key is the dotted path to it ("title.start").
// Members that are neither groups nor leaves (numbers, lists) are no texts and are skipped.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/text/locale_list.h"

namespace engine {

class StringTable {
public:
    // Throws LoadError naming the file when it cannot be read or is not a JSON object.
    static std::shared_ptr<StringTable> loadFile(const std::string& resourcePath);

    const std::string& path() const { return path_; }
    // The text of `key` under `column`, or nullptr when the table has no such key or the key no such column.
    const std::string* find(std::string_view key, std::string_view column) const;
    bool hasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }
    size_t size() const { return entries_.size(); }
    // Every key with its texts by column, in key order.
    const std::map<std::string, TextColumns, std::less<>>& entries() const { return entries_; }

private:
    std::string path_;
    std::map<std::string, TextColumns, std::less<>> entries_;
};

}  // namespace engine
