/*
 * Registers the empty click handler by name, so buttons can bind it.
 */
#include "game/ui/button_unlockAchievement.h"

#include "engine/core/registry.h"

ENGINE_REGISTER(button_unlockAchievement) { type.method("clickUnlockAchieve", &button_unlockAchievement::clickUnlockAchieve); }
