#pragma once
// The developer's screenshot key: H writes the screen to "sc.png" in the data folder, over an older one.
#include "engine/core/component.h"

class GetScreenshot : public engine::Component {
protected:
    void onStep() override;
};
