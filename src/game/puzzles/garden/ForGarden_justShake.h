#pragma once
// A decorative garden plant: shakes when tapped; the garden controller sets its growth picture.
#include <vector>

#include "engine/base/asset_ref.h"
#include "engine/base/handle.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/play/Click_JustShake.h"

class ForGarden_justShake : public Click_JustShake {
public:
    std::vector<engine::AssetRef<engine::Sprite>> growSunFlower;  // growth pictures 0, 1, 2
    engine::Ref<engine::SpriteRenderer> showSprite;

    // Shows growth picture `i`; a missing picture is logged and the plant keeps its look.
    void showPicture(std::size_t i);

protected:
    // Keeps the index the scene gave (a plain shake item clears it).
    void onWake() override;
};
