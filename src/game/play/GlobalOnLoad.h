#pragma once
#include "engine/core/component.h"

// On the one object tagged "Global", which lives for the whole run; a later copy (the title scene loaded
// again) removes itself. It keeps the screen awake and asks for 60 frames per second.
class GlobalOnLoad : public engine::Component {
protected:
    void onWake() override;
    void onStart() override;
};
