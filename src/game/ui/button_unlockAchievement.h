#pragma once
// A developer button kept for binding; pressing it does nothing.
#include "engine/core/component.h"

class button_unlockAchievement : public engine::Component {
public:
    void clickUnlockAchieve() {}
};
