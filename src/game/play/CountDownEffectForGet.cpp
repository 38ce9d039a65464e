/*
 * Registers this timer with the base's countTime as its field.
 */
#include "game/play/CountDownEffectForGet.h"

#include "engine/core/registry.h"

ENGINE_REGISTER(CountDownEffectForGet) { type.base<CountDownToPool>(); }
