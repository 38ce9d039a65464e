/*
 * Registers the tip bubble's timer with the base's countTime field.
 */
#include "game/play/CountDownScene.h"

#include "engine/core/registry.h"

ENGINE_REGISTER(CountDownScene) { type.base<CountDownToPool>(); }
