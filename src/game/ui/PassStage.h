#pragma once
// The stage-clear panel: the stage's clear picture and a button to the end dialogue.
#include <vector>

#include "engine/base/asset_ref.h"
#include "engine/base/handle.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/ui/BasePanel.h"
#include "game/ui/OpenChat.h"

class PassStage : public BasePanel {
public:
    std::vector<engine::AssetRef<engine::Sprite>> donePhoto;
    engine::Ref<engine::Image> currentPhoto;
    engine::Ref<OpenChat> openChat;

    void BnForOpenChat();

protected:
    void onShow() override;
};

// The scene's launcher on the object tagged "chat", or empty with a log line.
engine::Ref<OpenChat> findSceneChat(engine::Engine& engine);
