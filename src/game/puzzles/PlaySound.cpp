/*
 * Registers PlaySound so that its audioSource can be set by name.
 */
#include "game/puzzles/PlaySound.h"

#include "engine/core/registry.h"

ENGINE_REGISTER(PlaySound) { type.field("audioSource", &PlaySound::audioSource); }
