#include "game/play/CountDownEffectForHitHeavy.h"

#include "engine/core/codecs.h"

ENGINE_REGISTER(CountDownEffectForHitHeavy) { type.base<CountDownToPool>(); }
