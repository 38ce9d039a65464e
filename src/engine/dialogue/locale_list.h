#pragma once
// The interface locales in their fixed order; the saved language number selects one by position.
#include <string>
#include <vector>

namespace engine {

class LocaleList {
public:
    // Simplified Chinese, English, Japanese, Traditional Chinese; the first is selected at first.
    LocaleList();

    // An index outside the list is logged and leaves the selection as it was.
    void selectByIndex(int index);
    int selectedIndex() const { return selected_; }
    const std::string& selected() const { return locales_[static_cast<size_t>(selected_)]; }
    const std::vector<std::string>& locales() const { return locales_; }

private:
    std::vector<std::string> locales_;
    int selected_ = 0;
};

}  // namespace engine
