/*
 * Tracks whether a pointer holds the control: a down counts only while the control is usable, but
 * an up always clears the state, so disabling it mid-press leaves nothing stuck.
 */
#include "engine/ui/selectable.h"

#include "engine/core/registry.h"

namespace engine {

void Selectable::onPointerDown(const PointerEventData&) { pressed_ = usable(); }
void Selectable::onPointerUp(const PointerEventData&) { pressed_ = false; }

}  // namespace engine

using engine::Selectable;

ENGINE_REGISTER(Selectable) {
    type.field("interactable", &Selectable::interactable)
        .field("disabledTint", &Selectable::disabledTint)
        .field("disabledSprite", &Selectable::disabledSprite)
        .method("SetInteractable", &Selectable::setInteractable);
}
