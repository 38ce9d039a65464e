/*
 * Hands the panel name bound on a button to the UIManager. Without a UIManager, opening logs an
 * error and closing is skipped silently.
 */
#include "game/ui/OpenCloseButton.h"

#include "engine/core/registry.h"
#include "engine/base/log.h"
#include "game/ui/UIManager.h"

void OpenCloseButton::OpenUI(const std::string& UIName) {
    if (!UIManager::Instance) {
        engine::log().error("OpenCloseButton: no panel registry to open '{}'", UIName);
        return;
    }
    UIManager::Instance->OpenPanel(UIName);
}

void OpenCloseButton::CloseUI(const std::string& UIName) {
    if (UIManager::Instance) UIManager::Instance->ClosePanel(UIName);
}

ENGINE_REGISTER(OpenCloseButton) {
    type.method("OpenUI", &OpenCloseButton::OpenUI).method("CloseUI", &OpenCloseButton::CloseUI);
}
