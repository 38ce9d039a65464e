#pragma once
#include "engine/core/component.h"

// A sun part goes back to makeSunPartStage12 the moment it is hidden (collected), with no timer.
class CountDownForSunPart : public engine::Component {
protected:
    void onShow() override { returned_ = false; }
    void onHide() override;

private:
    bool returned_ = false;  // the pool's own hiding on return must not return it again
};
