#pragma once
// The developer panel's buttons: target frame rate, unlocking every stage, hiding a scene's water and fog.
#include "engine/core/component.h"
#include "engine/base/handle.h"
#include "engine/core/object.h"

class TestUnlockAllStage : public engine::Component {
public:
    engine::Ref<engine::GameObject> water;
    engine::Ref<engine::GameObject> fog1;
    engine::Ref<engine::GameObject> fog2;
    bool waterIsOff = false;
    bool fogIsOff = false;

    void ChangeFps30();
    void ChangeFps45();
    void ChangeFps50();
    void ChangeFps60();
    void ChangeFps120();
    void UnlockAllStage();
    void UnlockNoAds();
    void ChangeScale();
    void OffWater();
    void OffFog();

private:
    void setFrameRate(int rate);
};
