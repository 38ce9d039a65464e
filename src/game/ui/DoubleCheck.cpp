/*
 * Yes runs the calls waiting in the shared asset, and both answers then go through the same close
 * and click sound. Hiding the panel empties the asset's listener list, whichever way it was
 * closed.
 */
#include "game/ui/DoubleCheck.h"

#include "engine/core/registry.h"
#include "engine/base/log.h"
#include "game/play/UIFXManager.h"
#include "game/ui/UIManager.h"

namespace {

// An unset reference and one whose load throws both come back as null with a warning, so callers
// test just the pointer.
CallbackAO* asset(const engine::AssetRef<CallbackAO>& ref) {
    try {
        if (CallbackAO* a = ref.get()) return a;
        engine::warnOnce("DoubleCheck: no action asset set");
    } catch (const std::exception& e) {
        engine::warnOnce(std::string("DoubleCheck: action asset not readable: ") + e.what());
    }
    return nullptr;
}

void closeAndClick() {
    if (UIManager::Instance) UIManager::Instance->ClosePanel(UIManager::UIPassDoubleCheck);
    if (UIFXManager::instance) UIFXManager::instance->Play_FX_Click01();
}

}  // namespace

void DoubleCheck::YesChoose() {
    // Runs before the close, because hiding the dialog removes the listeners this call needs.
    if (CallbackAO* a = asset(doubleCheck)) a->UseOnCall();
    closeAndClick();
}

void DoubleCheck::LetMeThink() { closeAndClick(); }

void DoubleCheck::onHide() {
    if (CallbackAO* a = asset(doubleCheck)) a->OnCallEvent.RemoveAllListeners();
}

ENGINE_REGISTER(DoubleCheck) {
    type.base<BasePanel>()
        .field("doubleCheck", &DoubleCheck::doubleCheck)
        .method("YesChoose", &DoubleCheck::YesChoose)
        .method("LetMeThink", &DoubleCheck::LetMeThink);
}
