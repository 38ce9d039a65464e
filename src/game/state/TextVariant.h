#pragma once
// Localised fields come in four variants (`name_CN`, `_EN`, `_JP`, `_TC`, the texts files' columns); the
// saved language number picks one when a component starts, as the engine's localisation picks a text.
#include <string>

#include "engine/text/locale_list.h"
#include "game/state/DataSaveManager.h"

// A number that names no language keeps `plain`.
inline void copyTextVariant(int languageID, std::string& plain, const std::string& cn, const std::string& en,
                            const std::string& jp, const std::string& tc) {
    const engine::Locale* locale = engine::localeAt(languageID);
    if (!locale) return;
    const engine::TextColumns variants{{"CN", cn}, {"EN", en}, {"JP", jp}, {"TC", tc}};
    if (const std::string* text = engine::textInColumn(variants, locale->column)) plain = *text;
}

inline int savedLanguageID() {
    return DataSaveManager::instance ? DataSaveManager::instance->stageData.languageID : -1;
}
