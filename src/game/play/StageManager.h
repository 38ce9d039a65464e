#pragma once
#include "engine/core/component.h"

// Placed on stage scenes, which name it, but has no behaviour: the stage is run by GameManager.
class StageManager : public engine::Component {};
