#pragma once
#include "game/play/CountDownToPool.h"

// Returns a part pop-up to partPool.
class CountDownPart : public CountDownToPool {
public:
    CountDownPart() : CountDownToPool(&PoolManager::partPool, 1.0f) {}
};
