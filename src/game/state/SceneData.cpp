#include "game/state/SceneData.h"

#include "engine/core/codecs.h"

ENGINE_REGISTER(SceneData) { type.base<BaseSceneData>(); }
