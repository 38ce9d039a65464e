/*
 * Swaps a stage from its rain look to its sun look: colour profile, clouds, lights, rain effect
 * and music. onStep() watches the live part count, and ChangeWeatherToSunGetAchieve() is the entry
 * for an event; both test isDone before they call ChangeWeatherToSun().
 */
#include "game/puzzles/ChangeThePost.h"

#include "engine/core/registry.h"
#include "game/play/AudioManager.h"

void ChangeThePost::onStart() {
    if (globalVolume) globalVolume->profile = rainProfile;
}

void ChangeThePost::onStep() {
    const DataManager* live = DataManager::instance.get();
    // Uses >= because the count may already be past the threshold when it is first seen here, for
    // example 20 restored parts.
    if (!isDone && live && live->currentPart >= kPartsForSun) ChangeWeatherToSun();
}

void ChangeThePost::ChangeWeatherToSun() {
    // Stops the check in onStep(); without it the animations and the music change would be started
    // again on the next step.
    isDone = true;
    if (showSprite) showSprite->sprite = doneShowImage;
    if (globalVolume) globalVolume->profile = sunProfile;
    if (rainEffectObj) rainEffectObj->setActive(false);
    if (forStreetLight) forStreetLight->setActive(false);
    if (globalLight) globalLight->play("stage03_light_in_sun");
    if (rainCloud) rainCloud->play("CloudRain_hide");
    if (sunCloud) sunCloud->play("CloudSun_show");
    if (AudioManager* sound = AudioManager::instance.get()) sound->PlayBGMForChange();
}

void ChangeThePost::ChangeWeatherToSunGetAchieve() {
    if (!isDone) ChangeWeatherToSun();
}

ENGINE_REGISTER(ChangeThePost) {
    type.base<Click_ActionObject>()
        .field("globalVolume", &ChangeThePost::globalVolume)
        .field("rainProfile", &ChangeThePost::rainProfile)
        .field("sunProfile", &ChangeThePost::sunProfile)
        .field("rainCloud", &ChangeThePost::rainCloud)
        .field("sunCloud", &ChangeThePost::sunCloud)
        .field("globalLight", &ChangeThePost::globalLight)
        .field("rainEffectObj", &ChangeThePost::rainEffectObj)
        .field("forStreetLight", &ChangeThePost::forStreetLight)
        .method("ChangeWeatherToSun", &ChangeThePost::ChangeWeatherToSun)
        .method("ChangeWeatherToSunGetAchieve", &ChangeThePost::ChangeWeatherToSunGetAchieve);
}
