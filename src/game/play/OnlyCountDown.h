#pragma once
#include "engine/core/component.h"

// Hides its object `countTime` scaled seconds after it is shown.
class OnlyCountDown : public engine::Component {
public:
    float countTime = 0;
    float currentTime = 0;

protected:
    void onShow() override { currentTime = countTime; }
    void onStep() override;
};
