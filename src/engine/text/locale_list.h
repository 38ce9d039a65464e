#pragma once
// The interface locales in their fixed order; the saved language number selects one by position. Each
// locale names the column that texts files hold its texts under.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Locale {
    std::string code;    // "zh-Hans", "en", ...
    std::string column;  // "CN", "EN", ... in texts files
};

// One text in each locale column, as a texts file's leaf holds them.
using TextColumns = std::map<std::string, std::string, std::less<>>;

// The text under `column`, or nullptr. Every localised lookup, texts files and per-field variants, picks here.
const std::string* textInColumn(const TextColumns& texts, std::string_view column);

// The locale at a saved language number (the one place a number means a language), or nullptr.
const Locale* localeAt(int index);

class LocaleList {
public:
    // Simplified Chinese, English, Japanese, Traditional Chinese; the first is selected at first.
    LocaleList();

    // An index outside the list is logged and leaves the selection as it was. True when it was in the list.
    bool selectByIndex(int index);
    int selectedIndex() const { return selected_; }
    const std::string& selected() const { return locales_[static_cast<size_t>(selected_)].code; }
    const std::string& selectedColumn() const { return locales_[static_cast<size_t>(selected_)].column; }
    const std::vector<Locale>& locales() const { return locales_; }

private:
    std::vector<Locale> locales_;
    int selected_ = 0;
};

}  // namespace engine
