#include "game/puzzles/ChangeIconState.h"

#include "engine/core/codecs.h"

ENGINE_REGISTER(ChangeIconState) {}
