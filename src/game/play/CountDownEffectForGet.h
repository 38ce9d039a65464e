#pragma once
#include "game/play/CountDownToPool.h"

// Returns a tap-shake effect to clickEffectForNormalPool.
class CountDownEffectForGet : public CountDownToPool {
public:
    CountDownEffectForGet() : CountDownToPool(&PoolManager::clickEffectForNormalPool) {}
};
