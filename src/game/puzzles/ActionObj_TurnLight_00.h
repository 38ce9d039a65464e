#pragma once
// An object that switches a light: back and forth, or once for good.
#include "game/puzzles/Click_ActionObject.h"

class ActionObj_TurnLight_00 : public Click_ActionObject {
public:
    engine::Ref<engine::GameObject> light2D;

    void ClickChangeLightState();
    void ClickOnceFireworks();
};
