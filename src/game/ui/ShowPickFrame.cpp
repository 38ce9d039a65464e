/*
 * Enter and exit switch the frame object, while down and up set the scale. The two pairs share no
 * state, so leaving a held button hides the frame but keeps it small.
 */
#include "game/ui/ShowPickFrame.h"

#include "engine/core/registry.h"
#include "engine/base/log.h"

void ShowPickFrame::onStart() {
    button = engine::Ref<engine::RectTransform>(getComponent<engine::RectTransform>());
    // Kept from the start, so a release restores this exact value.
    ownScale = transform().localScale();
    if (!button) engine::log().warn("ShowPickFrame: '{}' has no RectTransform; it does not shrink when pressed", gameObject().path());
}

void ShowPickFrame::onPointerEnter(const engine::PointerEventData&) {
    if (pickImg) pickImg->setActive(true);
}

void ShowPickFrame::onPointerExit(const engine::PointerEventData&) {
    if (pickImg) pickImg->setActive(false);
}

void ShowPickFrame::onPointerDown(const engine::PointerEventData&) {
    // Computed from ownScale, not from the current scale, so repeated presses do not add up: a
    // width scale of 2 becomes 1.9 each time.
    if (button) transform().setLocalScale({ownScale.x * 0.95f, ownScale.y * 0.95f, ownScale.z});
}

void ShowPickFrame::onPointerUp(const engine::PointerEventData&) {
    if (button) transform().setLocalScale(ownScale);
}

ENGINE_REGISTER(ShowPickFrame) { type.field("pickImg", &ShowPickFrame::pickImg); }
