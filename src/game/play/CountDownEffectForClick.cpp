/*
 * Registers this timer; countTime comes with the CountDownToPool base.
 */
#include "game/play/CountDownEffectForClick.h"

#include "engine/core/registry.h"

ENGINE_REGISTER(CountDownEffectForClick) { type.base<CountDownToPool>(); }
