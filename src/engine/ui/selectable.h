#pragma once
// The base of the interface controls: whether the player can use it, and whether a pointer holds it down.
// A control that is not interactable still takes the pointer (what lies behind it is not hit) but does
// nothing.
#include "engine/base/asset_ref.h"
#include "engine/core/component.h"
#include "engine/base/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    bool interactable = true;
    // Multiplies the look of the control and everything under it while it is not interactable.
    Color disabledTint{0.6f, 0.6f, 0.6f, 0.85f};
    // When set, the control's own image shows this picture while it is not interactable (a locked button
    // drawn with its lock), in place of the tint.
    AssetRef<Sprite> disabledSprite;

    bool isPressed() const { return pressed_; }
    void setInteractable(bool on) { interactable = on; }
    bool usable() const { return interactable && isActiveAndEnabled(); }

    void onPointerDown(const PointerEventData& e) override;
    void onPointerUp(const PointerEventData& e) override;

protected:
    Selectable() = default;
    void onHide() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

}  // namespace engine
