#include "game/play/CountDownScene.h"

#include "engine/core/codecs.h"

ENGINE_REGISTER(CountDownScene) { type.base<CountDownToPool>(); }
