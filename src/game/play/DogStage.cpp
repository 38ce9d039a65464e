/*
 * Registers the two dog-stage types, with BaseClickItem as the base of DogItem.
 */
#include "game/play/DogStage.h"

#include "engine/core/registry.h"

ENGINE_REGISTER(DogItem) { type.base<BaseClickItem>(); }
ENGINE_REGISTER(DogRun) {}
