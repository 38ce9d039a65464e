/*
 * Registers the empty-tap timer, with its duration field inherited from CountDownToPool.
 */
#include "game/play/CountDownEffectForTouch.h"

#include "engine/core/registry.h"

ENGINE_REGISTER(CountDownEffectForTouch) { type.base<CountDownToPool>(); }
