/*
 * Registers SceneData with the engine on top of its base, adding no fields.
 */
#include "game/state/SceneData.h"

#include "engine/core/registry.h"

ENGINE_REGISTER(SceneData) { type.base<BaseSceneData>(); }
