/*
 * Registers SaySoundFX so that its audioSource can be set by name.
 */
#include "game/puzzles/SaySoundFX.h"

#include "engine/core/registry.h"

ENGINE_REGISTER(SaySoundFX) { type.field("audioSource", &SaySoundFX::audioSource); }
