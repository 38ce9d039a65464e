#pragma once
// The localisation service: the locale list with the active locale, and the texts of the active locale from
// texts files (StringTable). Localised labels register while shown, so a change of locale rewrites every
// shown label at once; a hidden label catches up when it is shown again.
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/asset_ref.h"
#include "engine/base/handle.h"
#include "engine/core/component.h"
#include "engine/text/locale_list.h"
#include "engine/text/string_table.h"

namespace engine {

class Engine;

// A shown label that follows the active locale. The labels themselves live in the ui layer, above this one.
class LocaleFollower : public Component {
public:
    virtual void refresh() = 0;
};

class Localization {
public:
    explicit Localization(Engine&) {}

    const LocaleList& locales() const { return locales_; }
    int selectedIndex() const { return locales_.selectedIndex(); }
    // An index outside the list is logged and changes nothing.
    void selectLocale(int index);

    // The text of `key` in the active locale. Nullptr, with one log line per table, key and locale, when the
    // table cannot be read or lacks the key or the locale's text.
    const std::string* text(const AssetRef<StringTable>& table, std::string_view key) const;

    void track(LocaleFollower& label);
    void untrack(const LocaleFollower& label);

private:
    LocaleList locales_;
    std::vector<Ref<LocaleFollower>> shown_;
};

}  // namespace engine
