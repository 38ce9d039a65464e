#include "game/play/CountDownEffectForClick.h"

#include "engine/core/codecs.h"

ENGINE_REGISTER(CountDownEffectForClick) { type.base<CountDownToPool>(); }
