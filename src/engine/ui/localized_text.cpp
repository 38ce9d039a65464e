/*
 * Copies a localized string into the Text beside it. Showing the component registers it with the
 * Localization service and refreshes it; hiding takes it off again. A check attached to the type
 * tests the table and key at load.
 */
#include "engine/ui/localized_text.h"

#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/base/log.h"
#include "engine/core/object.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"

namespace engine {

void LocalizedText::refresh() {
    Text* label = getComponent<Text>();
    if (!label) {
        warnOnce("LocalizedText on '" + gameObject().path() + "' has no text label beside it");
        return;
    }
    if (const std::string* text = engine().service<Localization>().text(table, key)) label->setText(*text);
}

void LocalizedText::onShow() {
    engine().service<Localization>().track(*this);
    // Locale changes made while the caption was hidden did not reach it, so it catches up here.
    refresh();
}

void LocalizedText::onHide() { engine().service<Localization>().untrack(*this); }

namespace {
// A key the texts file lacks would only show as the scene's placeholder text, and only once the label is
// shown: refused with the scene instead.
void checkKey(const LocalizedText& caption, LoadContext& ctx) {
    // An unset table passes the check, and its key then goes untested.
    if (caption.table.empty()) return;
    ctx.field = "LocalizedText.key";
    const StringTable* texts = nullptr;
    try {
        texts = caption.table.get();
    } catch (const std::exception& e) {
        ctx.fail("cannot read texts file '" + caption.table.path() + "': " + e.what());
    }
    // After a failed read `texts` is still null, so this line relies on ctx.fail not returning.
    if (!texts->hasKey(caption.key))
        ctx.fail("texts file '" + caption.table.path() + "' has no key '" + caption.key + "'");
}
}  // namespace

void LocalizedText::describe(TypeBuilder<LocalizedText>& type) {
    type.field("table", &LocalizedText::table)
        .field("key", &LocalizedText::key)
        .method("Refresh", &LocalizedText::refresh)
        .check(checkKey);
}

}  // namespace engine

using engine::LocalizedText;

ENGINE_REGISTER(LocalizedText) { LocalizedText::describe(type); }
