/*
 * Registers the slot number and click sound that the tap items inherit.
 */
#include "game/play/BaseClickItem.h"

#include "engine/core/registry.h"

ENGINE_REGISTER(BaseClickItem) { type.field("index", &BaseClickItem::index).field("FXClip", &BaseClickItem::FXClip); }
