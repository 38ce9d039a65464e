#pragma once
#include "engine/core/component.h"

// On the one object tagged "Global", which lives for the whole run; a later copy (the title scene loaded
// again) removes itself.
class GlobalOnLoad : public engine::Component {
protected:
    void onWake() override;
};
