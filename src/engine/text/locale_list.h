#pragma once
// The interface locales in their fixed order; the saved language number selects one by position. Each
// locale names the column that texts files hold its texts under.
#include <string>
#include <vector>

namespace engine {

struct Locale {
    std::string code;    // "zh-Hans", "en", ...
    std::string column;  // "CN", "EN", ... in texts files
};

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
