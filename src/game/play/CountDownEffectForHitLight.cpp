#include "game/play/CountDownEffectForHitLight.h"

#include "engine/core/codecs.h"

ENGINE_REGISTER(CountDownEffectForHitLight) { type.base<CountDownToPool>(); }
