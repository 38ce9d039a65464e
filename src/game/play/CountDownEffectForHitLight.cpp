/*
 * Registers the light-hit timer, with its duration field inherited from CountDownToPool.
 */
#include "game/play/CountDownEffectForHitLight.h"

#include "engine/core/registry.h"

ENGINE_REGISTER(CountDownEffectForHitLight) { type.base<CountDownToPool>(); }
