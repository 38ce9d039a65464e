#pragma once
// The mini-game's pause panel: game time stands still from its show until its own close or menu operation.
#include "engine/base/handle.h"
#include "game/play/ChangeScene.h"
#include "game/ui/BasePanel.h"

class PauseStage10 : public BasePanel {
public:
    engine::Ref<ChangeScene> changeScene;

    void HideThis();
    void BackMenu();

protected:
    void onWake() override;
    void onShow() override;
};
