/*
 * Switches the background music between the scene's clip and the picture's own, and sets the
 * animation speed. The scene's clip is kept at the start for RetuenSceneBGM to play later.
 */
#include "game/puzzles/StoryImg.h"

#include "engine/core/registry.h"
#include "game/play/AudioManager.h"
#include "game/state/DataManager.h"

namespace {

void playMusic(const engine::AssetRef<engine::AudioClip>& clip) {
    if (AudioManager* audio = AudioManager::instance.get()) audio->PlayBGM(clip);
}

}  // namespace

void StoryImg::onStart() {
    AudioManager* audio = AudioManager::instance.get();
    if (!audio) return;
    // Kept before the picture's own music is requested, so there is a clip to go back to.
    sceneBgm = audio->BGMClip;
    const DataManager* live = DataManager::instance.get();
    // Without a DataManager the stage counts as not cleared and startBgm plays.
    playMusic(live && live->isFinish ? endBgm : startBgm);
}

void StoryImg::RetuenSceneBGM() { playMusic(sceneBgm); }

void StoryImg::PlayEndBGM() { playMusic(endBgm); }

void StoryImg::ChangeAnimSpeed() {
    // A missing toggle counts as off and gives speed 1.
    if (animator) animator->speed = speedToggle && speedToggle->isOn() ? 3.0f : 1.0f;
}

ENGINE_REGISTER(StoryImg) {
    type.field("speedToggle", &StoryImg::speedToggle)
        .field("startBgm", &StoryImg::startBgm)
        .field("endBgm", &StoryImg::endBgm)
        .field("animator", &StoryImg::animator)
        .method("RetuenSceneBGM", &StoryImg::RetuenSceneBGM)
        .method("PlayEndBGM", &StoryImg::PlayEndBGM)
        .method("ChangeAnimSpeed", &StoryImg::ChangeAnimSpeed);
}
