/*
 * Switches the active locale and finds texts in its column. A switch refreshes the tracked labels,
 * and a lookup that fails ends in a warning and nullptr, not an exception.
 */
#include "engine/text/localization.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {

void Localization::selectLocale(int index) {
    const int before = locales_.selectedIndex();
    // Selecting the locale that is already active refreshes nothing.
    if (!locales_.selectByIndex(index) || index == before) return;
    // Copied: a label's refresh may show or hide other labels.
    const std::vector<Ref<LocaleFollower>> labels = shown_;
    // The handle is resolved just before each call, so a label that an earlier refresh destroyed
    // is passed over.
    for (const Ref<LocaleFollower>& r : labels)
        if (LocaleFollower* label = r.get()) label->refresh();
}

const std::string* Localization::text(const AssetRef<StringTable>& table, std::string_view key) const {
    if (table.empty()) {
        warnOnce("localised text '" + std::string(key) + "' names no texts file");
        return nullptr;
    }
    const StringTable* loaded = nullptr;
    try {
        // Getting the table can throw, and the catch turns that into a missing text.
        loaded = table.get();
    } catch (const std::exception& e) {
        warnOnce(std::string("texts file not readable: ") + e.what());
        return nullptr;
    }
    const std::string* found = loaded->find(key, locales_.selectedColumn());
    if (!found)
        warnOnce("texts file '" + table.path() + "' has no " + locales_.selectedColumn() + " text for '" +
                 std::string(key) + "'");
    return found;
}

void Localization::track(LocaleFollower& label) {
    if (std::none_of(shown_.begin(), shown_.end(), [&](const Ref<LocaleFollower>& r) { return r.get() == &label; }))
        shown_.emplace_back(&label);
}

void Localization::untrack(const LocaleFollower& label) {
    // Handles that no longer resolve are dropped here too.
    std::erase_if(shown_, [&](const Ref<LocaleFollower>& r) { return !r || r.get() == &label; });
}

}  // namespace engine
