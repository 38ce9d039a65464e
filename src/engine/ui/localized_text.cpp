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
    refresh();
}

void LocalizedText::onHide() { engine().service<Localization>().untrack(*this); }

void LocalizedText::describe(TypeBuilder<LocalizedText>& type) {
    type.field("table", &LocalizedText::table).field("key", &LocalizedText::key).method("Refresh", &LocalizedText::refresh);
}

}  // namespace engine

using engine::LocalizedText;

ENGINE_REGISTER(LocalizedText) { LocalizedText::describe(type); }
