#pragma once
// Shows a list of scene objects one after the other once the dog stage's run has started, at a shorter
// interval from its first party time on.
#include <vector>

#include "engine/core/component.h"
#include "engine/base/handle.h"
#include "engine/core/object.h"

class ShowHide : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> objectsToActivate;
    float activationInterval = 0;
    float specialActivationInterval = 0;

protected:
    void onStep() override;

private:
    size_t currentIndex = 0;
    float timer = 0;
};
