/*
 * Hands out pooled objects at a wanted place. take leaves the template and position in inPoolObj
 * and placeAt_, where the callbacks pick them up, so both must be set right before each get.
 */
#include "game/play/PoolManager.h"

#include <exception>

#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/base/log.h"

// Members are built before the manager is placed on an object, so the callbacks reach the engine only
// when they run.
PoolManager::Pool::Callbacks PoolManager::callbacks() {
    Pool::Callbacks cb;
    cb.create = [this] { return makeFromSlot(); };
    // makeFromSlot may have returned an empty handle, so the callbacks test theirs before use.
    cb.onGet = [this](engine::Ref<engine::GameObject>& o) {
        if (!o) return;
        o->transform().setPosition(placeAt_);
        o->setActive(true);
    };
    cb.onRelease = [](engine::Ref<engine::GameObject>& o) {
        if (o) o->setActive(false);
    };
    cb.onDestroy = [](engine::Ref<engine::GameObject>& o) {
        if (o) o->engine().destroy(*o);
    };
    return cb;
}

// A missing template or an exception is logged and ends as an empty handle, which take returns as
// null: a broken template costs an effect, not the tap.
engine::Ref<engine::GameObject> PoolManager::makeFromSlot() {
    try {
        const engine::Template* t = inPoolObj.get();
        if (!t) {
            engine::log().error("PoolManager: no template in inPoolObj; nothing made");
            return {};
        }
        return engine::Ref<engine::GameObject>(&engine().instantiate(*t, placeAt_));
    } catch (const std::exception& e) {
        engine::log().error("PoolManager: template '{}' not made: {}", inPoolObj.path(), e.what());
        return {};
    }
}

engine::GameObject* PoolManager::take(Pool& pool, const engine::AssetRef<engine::Template>& templ,
                                      engine::Vec3 position) {
    inPoolObj = templ;
    placeAt_ = position;
    return pool.get().get();
}

ENGINE_REGISTER(PoolManager) { type.field("inPoolObj", &PoolManager::inPoolObj); }
