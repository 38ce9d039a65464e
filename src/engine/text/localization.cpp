#include "engine/text/localization.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/localized_text.h"

namespace engine {

void Localization::selectLocale(int index) {
    const int before = locales_.selectedIndex();
    if (!locales_.selectByIndex(index) || index == before) return;
    // Copied: a label's refresh may show or hide other labels.
    const std::vector<Ref<LocalizedText>> labels = shown_;
    for (const Ref<LocalizedText>& r : labels)
        if (LocalizedText* label = r.get()) label->refresh();
}

const std::string* Localization::text(const AssetRef<StringTable>& table, std::string_view key) const {
    if (table.empty()) {
        warnOnce("localised text '" + std::string(key) + "' names no texts file");
        return nullptr;
    }
    const StringTable* loaded = nullptr;
    try {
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

void Localization::track(LocalizedText& label) {
    if (std::none_of(shown_.begin(), shown_.end(), [&](const Ref<LocalizedText>& r) { return r.get() == &label; }))
        shown_.emplace_back(&label);
}

void Localization::untrack(const LocalizedText& label) {
    std::erase_if(shown_, [&](const Ref<LocalizedText>& r) { return !r || r.get() == &label; });
}

}  // namespace engine
