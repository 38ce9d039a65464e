#pragma once
// The scene's four sound channels. Playing anything first cuts what its channel still plays.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/asset_ref.h"
#include "engine/core/component.h"
#include "engine/base/handle.h"

class AudioManager : public engine::Component {
public:
    static inline engine::Ref<AudioManager> instance;

    engine::Ref<engine::AudioSource> BGMSource;
    engine::Ref<engine::AudioSource> EAXSource;
    engine::Ref<engine::AudioSource> FXSource;
    engine::Ref<engine::AudioSource> FXOpenUISource;
    engine::AssetRef<engine::AudioClip> BGMClip;
    engine::AssetRef<engine::AudioClip> EAXClip;
    engine::AssetRef<engine::AudioClip> BGMClipForChange;

    void PlayBGM(const engine::AssetRef<engine::AudioClip>& clip);
    void PlayEAX(const engine::AssetRef<engine::AudioClip>& clip);
    void PlayFX(const engine::AssetRef<engine::AudioClip>& clip);
    void PlayOpenUIFX(const engine::AssetRef<engine::AudioClip>& clip);
    // Toggles the music between BGMClip and BGMClipForChange; either restarts from its beginning.
    void PlayBGMForChange();


protected:
    void onWake() override { instance = this; }
    void onStart() override;

private:
    bool changeBGMState = false;
};
