#pragma once
#include "game/play/CountDownToPool.h"

// Returns an empty-tap effect to effectForTouchPool.
class CountDownEffectForTouch : public CountDownToPool {
public:
    CountDownEffectForTouch() : CountDownToPool(&PoolManager::effectForTouchPool) {}
};
