#pragma once
#include "game/play/BaseClickItem.h"

// A part that vanishes when taken (tag "onlyPart").
class Click_OnlyPart : public BaseClickItem {};
