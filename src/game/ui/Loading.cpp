#include "game/ui/Loading.h"

#include "engine/core/codecs.h"

ENGINE_REGISTER(Loading) { type.base<BasePanel>(); }
