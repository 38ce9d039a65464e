/*
 * Stops game time on show and starts it again in both ways out. The time scale belongs to the
 * whole engine, so a new way to leave this panel must restore it too.
 */
#include "game/ui/PauseStage10.h"

#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "game/ui/UIManager.h"

void PauseStage10::onWake() { changeScene = engine::Ref<ChangeScene>(getComponent<ChangeScene>()); }

void PauseStage10::onShow() { engine().setTimeScale(0); }

void PauseStage10::HideThis() {
    // Comes before the UIManager test, so time runs again even when there is no manager to close
    // the panel.
    engine().setTimeScale(1);
    if (UIManager::Instance) UIManager::Instance->ClosePanel(UIManager::UIPauseStage10);
}

// Time runs again first: the loader ends with a wait in scaled time.
void PauseStage10::BackMenu() {
    engine().setTimeScale(1);
    if (changeScene) changeScene->LoadScene(0);
}

ENGINE_REGISTER(PauseStage10) {
    type.base<BasePanel>().method("HideThis", &PauseStage10::HideThis).method("BackMenu", &PauseStage10::BackMenu);
}
