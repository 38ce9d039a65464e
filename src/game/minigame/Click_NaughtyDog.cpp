/*
 * Runs one dog of the hunt from its appearance to its removal. onShow picks the look and speed,
 * works out the show time and starts the routine that ends the dog's stay. A tap updates the
 * shared MiniGame_findDog and, except for a gold dog, deactivates the object at once. onHide then
 * lowers the game's count of dogs and schedules the parent object for destruction.
 */
#include "game/minigame/Click_NaughtyDog.h"

#include <exception>
#include <string>

#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/base/log.h"
#include "engine/core/object.h"
#include "engine/tween/tween_manager.h"
#include "game/minigame/DogTables.h"
#include "game/minigame/MiniGame_findDog.h"

void Click_NaughtyDog::onShow() {
    selfSprite = engine::Ref<engine::SpriteRenderer>(getComponent<engine::SpriteRenderer>());
    animator = engine::Ref<engine::Animator>(getComponent<engine::Animator>());
    MiniGame_findDog* game = MiniGame_findDog::instance.get();
    // Leaving here also skips the routine, so such a dog has no time limit.
    if (!game) return engine::warnOnce("Click_NaughtyDog: no MiniGame_findDog in the scene; the dog stays as it is");
    const bool party = game->isSpecialTime;
    if (selfSprite) selfSprite->sprite = party ? specialSprite : defaultSprite;
    if (animator) animator->speed = party ? 5.0f : 1.0f;
    // Must come before the routine starts, which waits for the showTime set here.
    ChangeDogShowTime();
    startRoutine(DogShowDuration());
    // Every dog is a fresh copy: finding its sound now keeps the search out of the tap.
    try {
        FXClip.get();
    } catch (const std::exception& e) {
        engine::warnOnce(std::string("Click_NaughtyDog: its sound cannot be loaded: ") + e.what());
    }
}

void Click_NaughtyDog::ChangeDogShowTime() {
    const MiniGame_findDog& game = MiniGame_findDog::instance.expect("Click_NaughtyDog: the dog-hunt game");
    const float base = game.isSpecialTime ? game.specialShowTime : game.defaultShowTime;
    showTime = base * dogtables::speedBand(game.getDogNum).factor;
    // Gold and metal replace the computed time outright, so neither the speed band nor special
    // time affects them.
    if (dogID == kGold) showTime = 2;
    if (dogID == kMetal) showTime = 5;
}

engine::Routine Click_NaughtyDog::DogShowDuration() {
    co_await engine::waitSeconds(showTime);
    MiniGame_findDog* game = MiniGame_findDog::instance.get();
    // A tapped gold dog is counted here, once, when its time is up; an untapped one is not
    // counted.
    if (game && dogID == kGold && goldDogIsClick) ++game->currentGoldDog;
    // With an animator this routine only sets the parameter and leaves the object active.
    if (animator)
        animator->setInteger("hidden", 1);
    else
        HiddenThisDog();  // no hide animation to wait for
}

void Click_NaughtyDog::ClickDog() {
    MiniGame_findDog* game = MiniGame_findDog::instance.get();
    if (!game) return engine::log().error("Click_NaughtyDog: a dog was tapped without a MiniGame_findDog");
    if (dogID == kMetal) {
        game->goldDog = false;
        game->metalDog = true;
        ++game->currentMetalDog;
        ++game->getDogNum;
    } else if (dogID == kGold) {
        game->goldDog = true;
        game->metalDog = false;
        goldDogIsClick = true;
        // A gold dog stays up and can be tapped again: three taps call FindTheDog and SpawScore
        // three times but add only 1 to getDogNum.
        if (!goldDogOnlyOne) {
            goldDogOnlyOne = true;
            ++game->getDogNum;
        }
    } else {
        game->goldDog = false;
        game->metalDog = false;
        ++game->getDogNum;
    }
    game->FindTheDog();
    game->SpawScore(gameObject());
    // Kept last, since deactivating leads to onHide, which schedules the destruction.
    if (dogID != kGold) gameObject().setActive(false);
}

void Click_NaughtyDog::HiddenThisDog() { gameObject().setActive(false); }

void Click_NaughtyDog::onHide() {
    engine().tweens().killTarget(gameObject().handle(), false);
    if (MiniGame_findDog* game = MiniGame_findDog::instance.get()) --game->currentDogNum;
    // The parent is destroyed, not just the dog, so anything else placed under it must be
    // expendable.
    engine::GameObject* root = gameObject().parent();
    if (!root) {
        engine::warnOnce("Click_NaughtyDog: a dog without a parent; it is destroyed itself");
        root = &gameObject();
    }
    engine().destroy(*root, 0.1f);
}

ENGINE_REGISTER(Click_NaughtyDog) {
    type.base<DogItem>()
        .field("dogID", &Click_NaughtyDog::dogID)
        .field("showTime", &Click_NaughtyDog::showTime)
        .field("defaultSprite", &Click_NaughtyDog::defaultSprite)
        .field("specialSprite", &Click_NaughtyDog::specialSprite)
        .method("HiddenThisDog", &Click_NaughtyDog::HiddenThisDog);
}
