#include "game/puzzles/PlaySoundOnce.h"

#include "engine/core/codecs.h"

ENGINE_REGISTER(PlaySoundOnce) { type.field("audioSource", &PlaySoundOnce::audioSource); }
