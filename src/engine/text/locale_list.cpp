/*
 * Keeps one fixed table of locales, which localeAt reads directly and each LocaleList copies, so a
 * number means the same language in both.
 */
#include "engine/text/locale_list.h"

#include "engine/base/log.h"

namespace engine {

namespace {
// Position is the meaning of a saved number: reordering the entries would make old saves pick
// another language.
const std::vector<Locale>& fixedLocales() {
    static const std::vector<Locale> locales{{"zh-Hans", "CN"}, {"en", "EN"}, {"ja", "JP"}, {"zh-Hant", "TC"}};
    return locales;
}
}  // namespace

const std::string* textInColumn(const TextColumns& texts, std::string_view column) {
    auto text = texts.find(column);
    return text == texts.end() ? nullptr : &text->second;
}

const Locale* localeAt(int index) {
    const std::vector<Locale>& locales = fixedLocales();
    // The sign test comes first, since a negative index cast to size_t would become huge.
    return index >= 0 && static_cast<size_t>(index) < locales.size() ? &locales[static_cast<size_t>(index)] : nullptr;
}

LocaleList::LocaleList() : locales_(fixedLocales()) {}

bool LocaleList::selectByIndex(int index) {
    if (index < 0 || static_cast<size_t>(index) >= locales_.size()) {
        log().warn("locales: no locale at index {} (list has {}), keeping \"{}\"", index, locales_.size(),
                     selected());
        return false;
    }
    selected_ = index;
    return true;
}

}  // namespace engine
