#include "game/puzzles/SaySoundFX.h"

#include "engine/core/codecs.h"

ENGINE_REGISTER(SaySoundFX) { type.field("audioSource", &SaySoundFX::audioSource); }
