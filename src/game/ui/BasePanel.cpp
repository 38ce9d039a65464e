/*
 * Shows a panel under the name it was opened by; closing hides it, asks the engine to destroy its
 * object and last calls onClosed, if one is set.
 */
#include "game/ui/BasePanel.h"

#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

void BasePanel::OpenPanel(const std::string& name) {
    UIname = name;
    gameObject().setActive(true);
}

void BasePanel::ClosePanel() {
    gameObject().setActive(false);
    engine().destroy(gameObject());
    if (onClosed) onClosed(*this);
}

ENGINE_REGISTER(BasePanel) {
    type.field("UIname", &BasePanel::UIname)
        .method("OpenPanel", static_cast<void (BasePanel::*)(const std::string&)>(&BasePanel::OpenPanel))
        .method("ClosePanel", static_cast<void (BasePanel::*)()>(&BasePanel::ClosePanel));
}
