#pragma once
#include "game/play/CountDownToPool.h"

// Returns a get effect (either variant) to getEffectForTargetPool.
class CountDownEffectForClick : public CountDownToPool {
public:
    CountDownEffectForClick() : CountDownToPool(&PoolManager::getEffectForTargetPool) {}
};
