/*
 * Registers the heavy-hit timer, with its duration field inherited from CountDownToPool.
 */
#include "game/play/CountDownEffectForHitHeavy.h"

#include "engine/core/registry.h"

ENGINE_REGISTER(CountDownEffectForHitHeavy) { type.base<CountDownToPool>(); }
