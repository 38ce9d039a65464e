#pragma once
#include "game/play/CountDownToPool.h"

// Returns a light-hit effect to hitEnemyLightPool.
class CountDownEffectForHitLight : public CountDownToPool {
public:
    CountDownEffectForHitLight() : CountDownToPool(&PoolManager::hitEnemyLightPool) {}
};
