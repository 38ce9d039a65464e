#pragma once
// A button's hover frame and press feedback: the frame shows while the pointer is over the button, and the
// button shrinks a little while it is held down (until the release, wherever the pointer went meanwhile)
// and comes back to the scale it has in its scene or template.
#include "engine/core/component.h"
#include "engine/base/handle.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

class ShowPickFrame : public engine::Component,
                      public engine::PointerEnterHandler,
                      public engine::PointerExitHandler,
                      public engine::PointerDownHandler,
                      public engine::PointerUpHandler {
public:
    engine::Ref<engine::GameObject> pickImg;

    void onPointerEnter(const engine::PointerEventData&) override;
    void onPointerExit(const engine::PointerEventData&) override;
    void onPointerDown(const engine::PointerEventData&) override;
    void onPointerUp(const engine::PointerEventData&) override;

protected:
    void onStart() override;

private:
    engine::Ref<engine::RectTransform> button;
    engine::Vec3 ownScale{1, 1, 1};
};
