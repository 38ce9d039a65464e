#pragma once
#include "game/play/CountDownToPool.h"

// Returns a get effect (either variant) to getEffectForTargetPool.
// The name is swapped with CountDownEffectForGet's: the scenes' effect templates carry these names as they are.
class CountDownEffectForClick : public CountDownToPool {
public:
    CountDownEffectForClick() : CountDownToPool(&PoolManager::getEffectForTargetPool) {}
};
