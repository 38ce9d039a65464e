/*
 * Hands a sun part back to its pool when the part itself is hidden.
 */
#include "game/play/CountDownForSunPart.h"

#include <stdexcept>

#include "engine/core/registry.h"
#include "engine/base/log.h"
#include "engine/core/object.h"
#include "game/play/PoolManager.h"

void CountDownForSunPart::onHide() {
    if (returned_ || gameObject().activeSelf()) return;  // a hidden parent or a scene being torn down
    PoolManager* pools = PoolManager::Instance.get();
    if (!pools) return;
    // Set before the release, so an onHide raised from within it stops at the first test. A
    // refused release is logged and not tried again until the next onShow.
    returned_ = true;
    try {
        pools->makeSunPartStage12.release(engine::Ref<engine::GameObject>(&gameObject()));
    } catch (const std::logic_error& e) {
        engine::log().error("CountDownForSunPart on '{}': {}", gameObject().path(), e.what());
    }
}

ENGINE_REGISTER(CountDownForSunPart) {}
