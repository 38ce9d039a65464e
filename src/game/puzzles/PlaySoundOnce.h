#pragma once
// Plays the object's own sound once in the object's life, when it starts.
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/base/handle.h"
#include "game/puzzles/OwnSound.h"

class PlaySoundOnce : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;

protected:
    void onStart() override { playAtEffectVolume(audioSource.get()); }
};
