/*
 * Puts the component's name into the registry, with no fields or methods.
 */
#include "game/play/StageManager.h"

#include "engine/core/registry.h"

ENGINE_REGISTER(StageManager) {}
