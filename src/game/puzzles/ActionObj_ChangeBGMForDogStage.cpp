/*
 * Rewrites the AudioManager's two clip fields on each tap and then plays one of them. The
 * inherited isDone serves as the style flag and goes both ways here, so true means the changed
 * style is on, not that the object is finished.
 */
#include "game/puzzles/ActionObj_ChangeBGMForDogStage.h"

#include "engine/core/registry.h"
#include "engine/base/log.h"
#include "game/minigame/MiniGame_findDog.h"
#include "game/play/AudioManager.h"

void ActionObj_ChangeBGMForDogStage::onStart() {
    // Only the clips a tap can switch to are preloaded, and only those that are set.
    if (BGMChangeSource) engine::preloadClip(BGMChangeSource);
    if (SpecialBGMChangeSource) engine::preloadClip(SpecialBGMChangeSource);
}

void ActionObj_ChangeBGMForDogStage::ClickChangeMusicStyle() {
    AudioManager* audio = AudioManager::instance.get();
    // Leaves before the flag or the picture changes, so both still match the music that is
    // playing.
    if (!audio) return engine::log().error("ActionObj_ChangeBGMForDogStage: no AudioManager; the style stays");
    if (isDone) {
        audio->BGMClip = BGMDefaultSource;
        audio->BGMClipForChange = SpecialBGMDefaultSource;
        isDone = false;
        if (showSprite) showSprite->sprite = orginShowImage;
    } else {
        audio->BGMClip = BGMChangeSource;
        audio->BGMClipForChange = SpecialBGMChangeSource;
        isDone = true;
        if (showSprite) showSprite->sprite = doneShowImage;
    }
    const MiniGame_findDog* game = MiniGame_findDog::instance.get();
    // The clip is read back from the manager, so both fields must be replaced first. A first tap
    // in special time plays SpecialBGMChangeSource; without a running game the ordinary clip is
    // used.
    audio->PlayBGM(game && game->isSpecialTime ? audio->BGMClipForChange : audio->BGMClip);
}

ENGINE_REGISTER(ActionObj_ChangeBGMForDogStage) {
    type.base<Click_ActionObject>()
        .field("BGMChangeSource", &ActionObj_ChangeBGMForDogStage::BGMChangeSource)
        .field("SpecialBGMChangeSource", &ActionObj_ChangeBGMForDogStage::SpecialBGMChangeSource)
        .field("BGMDefaultSource", &ActionObj_ChangeBGMForDogStage::BGMDefaultSource)
        .field("SpecialBGMDefaultSource", &ActionObj_ChangeBGMForDogStage::SpecialBGMDefaultSource)
        .method("ClickChangeMusicStyle", &ActionObj_ChangeBGMForDogStage::ClickChangeMusicStyle);
}
