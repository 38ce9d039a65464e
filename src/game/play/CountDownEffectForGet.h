#pragma once
#include "game/play/CountDownToPool.h"

// Returns a tap-shake effect to clickEffectForNormalPool.
// The name is swapped with CountDownEffectForClick's: the scenes' effect templates carry these names as they are.
class CountDownEffectForGet : public CountDownToPool {
public:
    CountDownEffectForGet() : CountDownToPool(&PoolManager::clickEffectForNormalPool) {}
};
