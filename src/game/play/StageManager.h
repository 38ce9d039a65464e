#pragma once
#include "engine/core/component.h"

// Placed on stage scenes; has no behaviour of its own.
class StageManager : public engine::Component {};
