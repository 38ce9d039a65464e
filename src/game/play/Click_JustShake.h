#pragma once
#include "game/play/BaseClickItem.h"

// An object that only shakes when tapped (tag "justShake").
class Click_JustShake : public BaseClickItem {
protected:
    void onWake() override { index = -1; }
};
