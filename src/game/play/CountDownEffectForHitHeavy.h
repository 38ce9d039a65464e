#pragma once
#include "game/play/CountDownToPool.h"

// Returns a heavy-hit effect to hitEnemyHeavyPool.
class CountDownEffectForHitHeavy : public CountDownToPool {
public:
    CountDownEffectForHitHeavy() : CountDownToPool(&PoolManager::hitEnemyHeavyPool) {}
};
