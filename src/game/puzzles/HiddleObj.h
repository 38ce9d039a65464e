#pragma once
// A hide action for animation events and buttons.
#include "engine/core/component.h"
#include "engine/base/handle.h"
#include "engine/core/object.h"

class HiddleObj : public engine::Component {
public:
    engine::Ref<engine::GameObject> obj;

    void HiddleSelf() {
        if (obj) obj->setActive(false);
    }
};
