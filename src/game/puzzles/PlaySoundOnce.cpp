/*
 * Registers PlaySoundOnce so that its audioSource can be set by name.
 */
#include "game/puzzles/PlaySoundOnce.h"

#include "engine/core/registry.h"

ENGINE_REGISTER(PlaySoundOnce) { type.field("audioSource", &PlaySoundOnce::audioSource); }
