#pragma once
// A caption in the active locale: sets the text label on its own object to the text of `key` in the texts
// file `table`, when it is shown and again at once whenever the locale changes while it is shown. A key
// the file lacks refuses the scene or template at load; a locale the key lacks leaves the label as the
// scene set it (with one log line).
#include <string>

#include "engine/base/asset_ref.h"
#include "engine/core/component.h"
#include "engine/text/localization.h"
#include "engine/text/string_table.h"

namespace engine {

template <class T>
class TypeBuilder;

class LocalizedText : public LocaleFollower {
public:
    AssetRef<StringTable> table;  // "Texts/ui.json"
    std::string key;              // "title.start"

    void refresh() override;

    static void describe(TypeBuilder<LocalizedText>& type);

protected:
    void onShow() override;
    void onHide() override;
};

}  // namespace engine
