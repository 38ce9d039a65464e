/*
 * Counts a shown object's time down, then lets the derived class clean up and returns the object
 * to the pool its constructor named.
 */
#include "game/play/CountDownToPool.h"

#include <stdexcept>

#include "engine/core/content_limits.h"
#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/base/log.h"
#include "engine/core/object.h"

// The step that uses up the time still only counts. With 0.05 s and frames of 0.02 s, three steps
// count down to -0.01 and the fourth returns the object.
void CountDownToPool::onStep() {
    if (currentTime > 0) {
        currentTime -= engine().time().deltaTime;
        return;
    }
    beforeReturn();
    returnToPool();
}

void CountDownToPool::returnToPool() {
    PoolManager* pools = PoolManager::Instance.get();
    if (!pools) {
        // Outside a pooled scene the object still has to go away.
        engine::warnOnce("CountDown: no PoolManager in the scene; the object is hidden instead");
        gameObject().setActive(false);
        return;
    }
    try {
        (pools->*pool_).release(engine::Ref<engine::GameObject>(&gameObject()));
    } catch (const std::logic_error& e) {
        engine::log().error("CountDown on '{}': {}", gameObject().path(), e.what());
        // Hiding stops the steps, which would otherwise try the refused release again every frame.
        gameObject().setActive(false);
    }
}

ENGINE_REGISTER(CountDownToPool) {
    engine::limitField("CountDownToPool", "countTime", engine::kSecondsLimits);
    type.field("countTime", &CountDownToPool::countTime);
}
