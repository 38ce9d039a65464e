/*
 * Passes each sound request on to the scene's AudioManager with the clip set for it. Every call
 * looks the manager up afresh through audio(), so none is kept here and a scene without one just
 * stays silent. Clicks and the closing sound go through PlayFX, the other two through
 * PlayOpenUIFX.
 */
#include "game/play/UIFXManager.h"

#include "engine/core/registry.h"
#include "engine/base/log.h"
#include "game/play/AudioManager.h"

namespace {

// Returns null when the scene has no manager, so every caller tests the result before using it.
AudioManager* audio() {
    if (!AudioManager::instance) engine::warnOnce("UIFXManager: no AudioManager in the scene; sound skipped");
    return AudioManager::instance.get();
}

}  // namespace

void UIFXManager::Play_FX_Click00() {
    if (auto* a = audio()) a->PlayFX(FX_Click00);
}
void UIFXManager::Play_FX_Click01() {
    if (auto* a = audio()) a->PlayFX(FX_Click01);
}
void UIFXManager::Play_FX_ShowUI00() {
    if (auto* a = audio()) a->PlayFX(FX_ShowUI00);
}
// The two panel sounds go on their own channel so the click that opened the panel keeps playing.
void UIFXManager::Play_FX_ShowUI01() {
    if (auto* a = audio()) a->PlayOpenUIFX(FX_ShowUI01);
}
void UIFXManager::Play_FX_ShowUI02() {
    if (auto* a = audio()) a->PlayOpenUIFX(FX_ShowUI02);
}

// Names are registered as strings, so a member renamed in C++ can keep the name it is known by.
ENGINE_REGISTER(UIFXManager) {
    type.field("FX_Click00", &UIFXManager::FX_Click00)
        .field("FX_Click01", &UIFXManager::FX_Click01)
        .field("FX_ShowUI00", &UIFXManager::FX_ShowUI00)
        .field("FX_ShowUI01", &UIFXManager::FX_ShowUI01)
        .field("FX_ShowUI02", &UIFXManager::FX_ShowUI02)
        .method("Play_FX_Click00", &UIFXManager::Play_FX_Click00)
        .method("Play_FX_Click01", &UIFXManager::Play_FX_Click01)
        .method("Play_FX_ShowUI00", &UIFXManager::Play_FX_ShowUI00)
        .method("Play_FX_ShowUI01", &UIFXManager::Play_FX_ShowUI01)
        .method("Play_FX_ShowUI02", &UIFXManager::Play_FX_ShowUI02);
}
