/*
 * Registers the marker type with no fields or methods to bind.
 */
#include "game/puzzles/ChangeIconState.h"

#include "engine/core/registry.h"

ENGINE_REGISTER(ChangeIconState) {}
