#pragma once
// The music and speed controls of a story picture. It plays the picture's own music when it starts (the
// ending music once the stage is cleared); buttons, toggles and animation events call the rest.
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/asset_ref.h"
#include "engine/core/component.h"
#include "engine/base/handle.h"
#include "engine/ui/toggle.h"

class StoryImg : public engine::Component {
public:
    engine::Ref<engine::Toggle> speedToggle;
    engine::AssetRef<engine::AudioClip> startBgm, endBgm;
    engine::Ref<engine::Animator> animator;

    void RetuenSceneBGM();  // back to the scene's music
    void PlayEndBGM();
    void ChangeAnimSpeed();  // 3 with the toggle on, else 1

protected:
    void onStart() override;

private:
    engine::AssetRef<engine::AudioClip> sceneBgm;
};
