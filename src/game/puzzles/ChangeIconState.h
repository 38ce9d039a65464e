#pragma once
// A marker placed on stage-7 icons; it has no behaviour of its own.
#include "engine/core/component.h"

class ChangeIconState : public engine::Component {};
