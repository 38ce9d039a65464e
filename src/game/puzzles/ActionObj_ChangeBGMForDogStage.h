#pragma once
// The dog stage's music-style switch: each tap swaps the pair of clips the sound manager plays outside and in
// party time, and plays the one that fits the run's state at once. Not saved: the stage starts in its own style.
#include "engine/audio/audio_clip.h"
#include "engine/base/asset_ref.h"
#include "game/puzzles/Click_ActionObject.h"

class ActionObj_ChangeBGMForDogStage : public Click_ActionObject {
public:
    engine::AssetRef<engine::AudioClip> BGMChangeSource;
    engine::AssetRef<engine::AudioClip> SpecialBGMChangeSource;
    engine::AssetRef<engine::AudioClip> BGMDefaultSource;
    engine::AssetRef<engine::AudioClip> SpecialBGMDefaultSource;

    void ClickChangeMusicStyle();

protected:
    // Replaces the base start: no text variant is chosen here.
    void onStart() override;
};
