#include "game/play/CountDownEffectForTouch.h"

#include "engine/core/codecs.h"

ENGINE_REGISTER(CountDownEffectForTouch) { type.base<CountDownToPool>(); }
