/*
 * Registers the shake-only item with no fields beyond the base's.
 */
#include "game/play/Click_JustShake.h"

#include "engine/core/registry.h"

ENGINE_REGISTER(Click_JustShake) { type.base<BaseClickItem>(); }
