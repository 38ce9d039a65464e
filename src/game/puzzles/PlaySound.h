#pragma once
// Plays the object's own sound each time the object is shown.
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/base/handle.h"
#include "game/puzzles/OwnSound.h"

class PlaySound : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;

protected:
    void onShow() override { playAtEffectVolume(audioSource.get()); }
};
