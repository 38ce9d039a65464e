#pragma once
// The desktop mouse cursor's picture: pressed while the left button is held, moving while the right or
// middle button is held (the camera drag), the normal one otherwise. On a touch device it runs the same.
#include "engine/base/asset_ref.h"
#include "engine/core/component.h"
#include "engine/base/math.h"
#include "engine/render/sprite.h"

class ChangeCursor : public engine::Component {
public:
    engine::AssetRef<engine::Sprite> cursorDefault;
    engine::AssetRef<engine::Sprite> cursorCick;  // pressed
    engine::AssetRef<engine::Sprite> cursorMove;
    engine::Vec2 hotSpot;  // of all three pictures, pixels from the top-left corner

protected:
    void onStart() override;
    void onStep() override;

private:
    void show(const engine::AssetRef<engine::Sprite>& picture);
};
