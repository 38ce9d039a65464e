/*
 * Polls the mouse buttons in each step and hands the matching picture to the cursor service, with
 * one hot spot shared by the pictures.
 */
#include "game/puzzles/ChangeCursor.h"

#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/cursor.h"

void ChangeCursor::show(const engine::AssetRef<engine::Sprite>& picture) {
    engine().service<engine::Cursor>().set(picture, hotSpot);
}

void ChangeCursor::onStart() { show(cursorDefault); }

// When both rules set a picture in one frame, the second stands.
void ChangeCursor::onStep() {
    const engine::Input& in = engine().service<engine::Input>();
    if (in.isMouseButtonHeld(0))
        show(cursorCick);
    else if (in.wasMouseButtonReleased(0))
        show(cursorDefault);
    // This rule runs second, so releasing the right button while the left is held shows the
    // default picture for that frame; the next step brings the pressed one back.
    if (in.isMouseButtonHeld(1) || in.isMouseButtonHeld(2))
        show(cursorMove);
    else if (in.wasMouseButtonReleased(1) || in.wasMouseButtonReleased(2))
        show(cursorDefault);
}

ENGINE_REGISTER(ChangeCursor) {
    type.field("cursorDefault", &ChangeCursor::cursorDefault)
        .field("cursorCick", &ChangeCursor::cursorCick)
        .field("cursorMove", &ChangeCursor::cursorMove)
        .field("hotSpot", &ChangeCursor::hotSpot);
}
