#pragma once
// The five interface sounds, each on its channel of the scene's AudioManager.
#include "engine/audio/audio_clip.h"
#include "engine/base/asset_ref.h"
#include "engine/core/component.h"
#include "engine/base/handle.h"

class UIFXManager : public engine::Component {
public:
    static inline engine::Ref<UIFXManager> instance;

    engine::AssetRef<engine::AudioClip> FX_Click00;   // outer buttons
    engine::AssetRef<engine::AudioClip> FX_Click01;   // confirm-type buttons in panels
    engine::AssetRef<engine::AudioClip> FX_ShowUI00;  // closing
    engine::AssetRef<engine::AudioClip> FX_ShowUI01;  // crisp prompt
    engine::AssetRef<engine::AudioClip> FX_ShowUI02;  // panel opens

    void Play_FX_Click00();
    void Play_FX_Click01();
    void Play_FX_ShowUI00();
    void Play_FX_ShowUI01();
    void Play_FX_ShowUI02();

protected:
    void onWake() override { instance = this; }
};
