#pragma once
// A developer panel: four screen buttons along the top edge that drive the ad requests and the permission
// request by hand, and log every answer.
#include "engine/core/component.h"
#include "game/services/ERewardLoadStatus.h"

class SdkTest : public engine::Component {
protected:
    void onStep() override;

private:
    void OnInitComplete();
    void OnLoadAd(ERewardLoadStatus status);
    void OnSuccess();
    void OnRewardStatus(ERewardInteractionStatus status);
};
