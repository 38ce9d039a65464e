#pragma once
// What the three own-sound components share: the object's own source plays from its start at the effect
// channel's volume; without a sound manager in the scene nothing plays.
#include "engine/audio/audio_source.h"
#include "engine/base/handle.h"
#include "game/play/AudioManager.h"

inline void playAtEffectVolume(engine::AudioSource* source) {
    AudioManager* audio = AudioManager::instance.get();
    if (!audio || !source) return;
    if (audio->FXSource) source->setVolume(audio->FXSource->volume);
    source->play();
}
