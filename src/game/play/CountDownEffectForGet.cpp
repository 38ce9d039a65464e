#include "game/play/CountDownEffectForGet.h"

#include "engine/core/codecs.h"

ENGINE_REGISTER(CountDownEffectForGet) { type.base<CountDownToPool>(); }
