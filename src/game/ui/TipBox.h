#pragma once
// The stage's tip box, the object "TipInfo": the HUD's direct child that shows found-item texts, hints and
// the ad buttons' messages.
#include "engine/core/object.h"

// "TipInfo" as a direct child of `ancestor`, or nothing.
inline engine::GameObject* tipBoxUnder(engine::Transform* ancestor) {
    engine::Transform* box = ancestor ? ancestor->find("TipInfo") : nullptr;
    return box && box->parent() == ancestor ? &box->gameObject() : nullptr;
}
