/*
 * Plays the game's sounds through separate sources for music, ambience, effects and panel sounds,
 * so a new sound cuts only the one on its own source. onStart applies the saved volumes and starts
 * the opening tracks; the Play methods look up their source through channel, which may give null,
 * and hand it to a helper that accepts null.
 */
#include "game/play/AudioManager.h"

#include "engine/core/registry.h"
#include "engine/base/log.h"
#include "game/state/DataSaveManager.h"

namespace {

// A missing source is a scene fault: say so once and stay silent instead of crashing.
engine::AudioSource* channel(const engine::Ref<engine::AudioSource>& source, const char* name) {
    if (!source) engine::warnOnce(std::string("AudioManager: no ") + name + " set; sound skipped");
    return source.get();
}

void restart(engine::AudioSource* source, const engine::AssetRef<engine::AudioClip>& clip) {
    if (!source) return;
    if (source->isPlaying()) source->stop();
    source->clip = clip;
    source->play();
}

// Stopping first keeps effects on one source from overlapping: a quick second effect replaces the
// first.
void cutAndPlayOnce(engine::AudioSource* source, const engine::AssetRef<engine::AudioClip>& clip) {
    if (!source) return;
    if (source->isPlaying()) source->stop();
    source->playOneShot(clip, 1.0f);
}

}  // namespace

void AudioManager::onStart() {
    // The volumes are set before anything plays, so the first track does not start at the wrong
    // level. Both effect sources share the FX value. Without a save manager the sources keep the
    // volumes they have.
    if (DataSaveManager* save = DataSaveManager::instance.get()) {
        const DataList& d = save->stageData;
        if (BGMSource) BGMSource->setVolume(d.BGM);
        if (FXSource) FXSource->setVolume(d.FX);
        if (FXOpenUISource) FXOpenUISource->setVolume(d.FX);
        if (EAXSource) EAXSource->setVolume(d.EAX);
    }
    if (BGMClip.empty()) engine::log().warn("AudioManager: BGMClip is not set on '{}'", gameObject().path());
    engine::preloadClip(BGMClip);
    // The second track is loaded ahead because PlayBGMForChange needs it in the middle of play.
    if (BGMClipForChange) engine::preloadClip(BGMClipForChange);
    PlayBGM(BGMClip);
    if (EAXClip) PlayEAX(EAXClip);
}

void AudioManager::PlayBGM(const engine::AssetRef<engine::AudioClip>& clip) {
    restart(channel(BGMSource, "BGMSource"), clip);
}

void AudioManager::PlayEAX(const engine::AssetRef<engine::AudioClip>& clip) {
    restart(channel(EAXSource, "EAXSource"), clip);
}

void AudioManager::PlayFX(const engine::AssetRef<engine::AudioClip>& clip) {
    cutAndPlayOnce(channel(FXSource, "FXSource"), clip);
}

void AudioManager::PlayOpenUIFX(const engine::AssetRef<engine::AudioClip>& clip) {
    cutAndPlayOnce(channel(FXOpenUISource, "FXOpenUISource"), clip);
}

void AudioManager::PlayBGMForChange() {
    // After each call the flag is true if BGMClipForChange was started and false if BGMClip was.
    // Both start from the beginning, and a direct PlayBGM call leaves the flag as it is.
    PlayBGM(changeBGMState ? BGMClip : BGMClipForChange);
    changeBGMState = !changeBGMState;
}

ENGINE_REGISTER(AudioManager) {
    type.field("BGMSource", &AudioManager::BGMSource)
        .field("EAXSource", &AudioManager::EAXSource)
        .field("FXSource", &AudioManager::FXSource)
        .field("FXOpenUISource", &AudioManager::FXOpenUISource)
        .field("BGMClip", &AudioManager::BGMClip)
        .field("EAXClip", &AudioManager::EAXClip)
        .field("BGMClipForChange", &AudioManager::BGMClipForChange)
        .method("PlayBGMForChange", &AudioManager::PlayBGMForChange);
}
