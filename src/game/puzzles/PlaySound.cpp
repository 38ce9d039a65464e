#include "game/puzzles/PlaySound.h"

#include "engine/core/codecs.h"

ENGINE_REGISTER(PlaySound) { type.field("audioSource", &PlaySound::audioSource); }
