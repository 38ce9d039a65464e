#pragma once
// Localised texts come in four variants; the saved language number picks one when a component starts.
#include <string>

#include "game/state/DataSaveManager.h"

// 0 Simplified Chinese, 1 English, 2 Japanese, 3 Traditional Chinese; any other number keeps `plain`.
inline void copyTextVariant(int languageID, std::string& plain, const std::string& cn, const std::string& en,
                            const std::string& jp, const std::string& tc) {
    switch (languageID) {
        case 0: plain = cn; break;
        case 1: plain = en; break;
        case 2: plain = jp; break;
        case 3: plain = tc; break;
        default: break;
    }
}

inline int savedLanguageID() {
    return DataSaveManager::instance ? DataSaveManager::instance->stageData.languageID : -1;
}
