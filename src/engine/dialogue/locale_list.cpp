/*
 * Holds four locale tags and the selected position; selectByIndex refuses negative and too large
 * indexes, since selected() indexes the list without a check.
 */
#include "engine/dialogue/locale_list.h"

#include <spdlog/spdlog.h>

namespace engine {

LocaleList::LocaleList() : locales_{"zh-Hans", "en", "ja", "zh-Hant"} {}

void LocaleList::selectByIndex(int index) {
    if (index < 0 || static_cast<size_t>(index) >= locales_.size()) {
        spdlog::warn("locales: no locale at index {} (list has {}), keeping \"{}\"", index, locales_.size(),
                     selected());
        return;
    }
    selected_ = index;
}

}  // namespace engine
