#pragma once
#include "game/play/CountDownToPool.h"

// Returns a tip bubble to tipsPool.
class CountDownScene : public CountDownToPool {
public:
    CountDownScene() : CountDownToPool(&PoolManager::tipsPool) {}
};
