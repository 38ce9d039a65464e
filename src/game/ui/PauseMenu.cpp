/*
 * Passes the pause panel's buttons on to the UIManager and to the ChangeScene found on the same
 * object. The settings panel is opened without closing this one.
 */
#include "game/ui/PauseMenu.h"

#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "game/play/UIFXManager.h"
#include "game/ui/UIManager.h"

void PauseMenu::onWake() { changeScene = engine::Ref<ChangeScene>(getComponent<ChangeScene>()); }

void PauseMenu::onStep() {
    // Does the same as Resume but without the click sound. The key is polled in this panel's own
    // step.
    if (engine().service<engine::Input>().wasKeyPressed("Escape") && UIManager::Instance)
        UIManager::Instance->ClosePanel(UIManager::UIPauseMenu);
}

void PauseMenu::OpenSetting() {
    if (UIFXManager::instance) UIFXManager::instance->Play_FX_Click00();
    if (UIManager::Instance) UIManager::Instance->OpenPanel(UIManager::UISetting);
}

void PauseMenu::Resume() {
    if (UIFXManager::instance) UIFXManager::instance->Play_FX_Click00();
    if (UIManager::Instance) UIManager::Instance->ClosePanel(UIManager::UIPauseMenu);
}

// Stays open while the loader's routine, which runs on this object, does its work.
void PauseMenu::BackMenu() {
    // Loads the scene with index 0. Without a ChangeScene on this object the button does nothing.
    if (changeScene) changeScene->LoadScene(0);
}

ENGINE_REGISTER(PauseMenu) {
    type.base<BasePanel>()
        .method("OpenSetting", &PauseMenu::OpenSetting)
        .method("Resume", &PauseMenu::Resume)
        .method("BackMenu", &PauseMenu::BackMenu);
}
