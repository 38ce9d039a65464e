#pragma once
// One dog of the mini-game (tag "dog"), the child of a spawned copy's root. When shown it takes the look of the
// party state and works out how long it stays; at the end of that time its animator's "hidden" parameter
// starts the hide animation, whose end event hides it. A tapped normal or metal dog hides at once; a gold dog
// stays and scores on every tap but counts as one found dog. Hiding gives its place back to the spawner and
// destroys the copy.
#include "engine/anim/animator.h"
#include "engine/base/asset_ref.h"
#include "engine/base/handle.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/play/DogStage.h"

class Click_NaughtyDog : public DogItem {
public:
    static constexpr int kNormal = 0;
    static constexpr int kGold = 1;
    static constexpr int kMetal = 2;

    int dogID = kNormal;
    float showTime = 0;
    engine::AssetRef<engine::Sprite> defaultSprite;
    engine::AssetRef<engine::Sprite> specialSprite;

    // The tap, called by the stage controller's dog handler.
    void ClickDog() override;
    // Bound to the end of the hide animation.
    void HiddenThisDog();

protected:
    void onShow() override;
    void onHide() override;

private:
    void ChangeDogShowTime();
    engine::Routine DogShowDuration();

    bool goldDogIsClick = false;
    bool goldDogOnlyOne = false;
    engine::Ref<engine::SpriteRenderer> selfSprite;
    engine::Ref<engine::Animator> animator;
};
