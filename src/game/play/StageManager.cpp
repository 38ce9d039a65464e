#include "game/play/StageManager.h"

#include "engine/core/codecs.h"

ENGINE_REGISTER(StageManager) {}
