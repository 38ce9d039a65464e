#pragma once
// The stage-choice panel: a play and a watch-ad button per stage record, set from its unlock and ad flags
// each time the panel opens, and the mini-game's best result.
#include <vector>

#include "engine/base/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/play/ChangeScene.h"
#include "game/ui/BasePanel.h"

class ChooseStage : public BasePanel {
public:
    engine::Ref<ChangeScene> changeScene;
    std::vector<engine::Ref<engine::Button>> stageBn;
    std::vector<engine::Ref<engine::Button>> adsBn;
    engine::Ref<engine::Text> scoreDogStage;
    engine::Ref<engine::Text> numDogStage;

    void Resume();
    void ResumeBackMenuScene();

protected:
    void onWake() override;
    void onStart() override;
};
