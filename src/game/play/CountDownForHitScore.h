#pragma once
#include "game/play/CountDownToPool.h"

// Returns a score pop-up to hitObjForStage10, its tweens stopped where they stand: completing them would
// fire their callbacks on an object that is already back in the pool.
class CountDownForHitScore : public CountDownToPool {
public:
    CountDownForHitScore() : CountDownToPool(&PoolManager::hitObjForStage10) {}

protected:
    void beforeReturn() override;
};
