#include "engine/text/locale_list.h"

#include "engine/base/log.h"

namespace engine {

LocaleList::LocaleList() : locales_{{"zh-Hans", "CN"}, {"en", "EN"}, {"ja", "JP"}, {"zh-Hant", "TC"}} {}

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
