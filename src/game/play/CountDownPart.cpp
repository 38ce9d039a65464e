#include "game/play/CountDownPart.h"

#include "engine/core/codecs.h"

ENGINE_REGISTER(CountDownPart) { type.base<CountDownToPool>(); }
