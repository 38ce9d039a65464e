#pragma once
// The About panel: its own music while open, a face that changes picture on each tap, and a contact text
// that the copy button puts on the system clipboard.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/asset_ref.h"
#include "engine/base/handle.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/ui/BasePanel.h"

class About : public BasePanel {
public:
    std::string textMail;
    engine::AssetRef<engine::AudioClip> aboutBGM;
    engine::Ref<engine::Image> showFace;
    std::vector<engine::AssetRef<engine::Sprite>> taFace;
    engine::Ref<engine::Animator> taAnimator;
    int checkClickNum = 0;  // the entry of taFace shown last

    void ChangeFaceImg();
    void CopyText();
    void Resume();

protected:
    void onStart() override;
};
