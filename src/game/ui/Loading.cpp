/*
 * Registers the panel under BasePanel and adds no fields or methods.
 */
#include "game/ui/Loading.h"

#include "engine/core/registry.h"

ENGINE_REGISTER(Loading) { type.base<BasePanel>(); }
