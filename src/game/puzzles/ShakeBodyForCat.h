#pragma once
// An endless slow breathing of the object's scale while it is shown.
#include "engine/core/component.h"

class ShakeBodyForCat : public engine::Component {
protected:
    void onShow() override;
    void onHide() override;
};
