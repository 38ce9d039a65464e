#pragma once
// The pause panel of most stages. Time keeps running while it is open.
#include "engine/base/handle.h"
#include "game/play/ChangeScene.h"
#include "game/ui/BasePanel.h"

class PauseMenu : public BasePanel {
public:
    engine::Ref<ChangeScene> changeScene;

    void OpenSetting();
    void Resume();
    void BackMenu();

protected:
    void onWake() override;
    void onStep() override;
};
