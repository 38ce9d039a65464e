/*
 * Registers the part item, whose fields all come from BaseClickItem.
 */
#include "game/play/Click_OnlyPart.h"

#include "engine/core/registry.h"

ENGINE_REGISTER(Click_OnlyPart) { type.base<BaseClickItem>(); }
