#pragma once
#include "game/ui/BasePanel.h"

// A panel with no behaviour of its own.
class Loading : public BasePanel {};
