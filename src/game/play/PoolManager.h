#pragma once
// The scene's nine pools of short-lived objects. A taker puts its template into `inPoolObj` right before
// every take: the slot is read only when a pool has to make a new object, so a pool filled from two
// templates hands out either kind.
#include "engine/base/asset_ref.h"
#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/base/handle.h"
#include "engine/core/object.h"
#include "engine/base/object_pool.h"

class PoolManager : public engine::Component {
public:
    using Pool = engine::ObjectPool<engine::Ref<engine::GameObject>>;
    static constexpr size_t kCapacity = 10;
    static constexpr size_t kMaxKept = 1000;

    static inline engine::Ref<PoolManager> Instance;

    Pool partPool{callbacks(), kCapacity, kMaxKept};
    Pool tipsPool{callbacks(), kCapacity, kMaxKept};
    Pool clickEffectForNormalPool{callbacks(), kCapacity, kMaxKept};
    Pool getEffectForTargetPool{callbacks(), kCapacity, kMaxKept};
    Pool effectForTouchPool{callbacks(), kCapacity, kMaxKept};
    Pool hitEnemyLightPool{callbacks(), kCapacity, kMaxKept};
    Pool hitEnemyHeavyPool{callbacks(), kCapacity, kMaxKept};
    Pool hitObjForStage10{callbacks(), kCapacity, kMaxKept};
    Pool makeSunPartStage12{callbacks(), kCapacity, kMaxKept};

    engine::AssetRef<engine::Template> inPoolObj;

    // The taker's protocol in one call: template into the slot, then an object from the pool, moved to
    // `position` before it shows (an effect that bursts on showing bursts there, not where it was last).
    // nullptr (logged) when the pool had to make an object and the template cannot be loaded.
    engine::GameObject* take(Pool& pool, const engine::AssetRef<engine::Template>& templ, engine::Vec3 position);

protected:
    void onWake() override { Instance = this; }

private:
    Pool::Callbacks callbacks();
    engine::Ref<engine::GameObject> makeFromSlot();
    engine::Vec3 placeAt_;  // of the take under way
};
