/*
 * Registers the obj field and the HiddleSelf action by name.
 */
#include "game/puzzles/HiddleObj.h"

#include "engine/core/registry.h"

ENGINE_REGISTER(HiddleObj) { type.field("obj", &HiddleObj::obj).method("HiddleSelf", &HiddleObj::HiddleSelf); }
