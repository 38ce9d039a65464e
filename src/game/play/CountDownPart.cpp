/*
 * Registers the part timer, whose countTime starts at 1 second.
 */
#include "game/play/CountDownPart.h"

#include "engine/core/registry.h"

ENGINE_REGISTER(CountDownPart) { type.base<CountDownToPool>(); }
