#pragma once
// The expiry timer of a pooled object: restarts from `countTime` whenever its object is shown, counts
// scaled time down, and returns the object to its pool in the first frame that begins with no time left.
// Returning hides the object, which stops the count, so an object goes back once per take.
#include "engine/core/component.h"
#include "game/play/PoolManager.h"

class CountDownToPool : public engine::Component {
public:
    float countTime = 0;  // seconds

    float timeLeft() const { return currentTime; }
    // Goes back to its pool now, as if its time had run out.
    void finishNow() {
        beforeReturn();
        returnToPool();
    }

protected:
    explicit CountDownToPool(PoolManager::Pool PoolManager::*pool, float initialCountTime = 0)
        : countTime(initialCountTime), pool_(pool) {}
    void onShow() override { currentTime = countTime; }
    void onStep() override;
    // Done right before the object goes back; nothing by default.
    virtual void beforeReturn() {}
    void returnToPool();

    float currentTime = 0;

private:
    PoolManager::Pool PoolManager::*pool_;
};
