#pragma once
// The 2D collision layer in world coordinates: proxies with a shape, a layer and a draw-order key, and
// the zero-direction circle cast that taps use. A dynamic AABB tree finds candidates; the exact shape test
// follows. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <span>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/slot_map.h"
#include "engine/physics/geometry.h"

class b2DynamicTree;

namespace engine {

struct Proxy;
// An id kept after remove() is rejected, even when its slot is reused.
using ProxyId = SlotId<Proxy>;

struct Proxy {
    Shape shape;
    uint32_t layer = 0;  // 0..31, tested against a cast's mask
    bool enabled = true;
    int64_t drawKey = 0;  // larger is drawn later, i.e. on top
    Handle owner;
};

struct CastHit {
    Handle owner;
    ProxyId proxy;
    float distance = 0;  // from the cast's centre to the shape, 0 inside it
};

class CollisionWorld {
public:
    CollisionWorld();
    ~CollisionWorld();
    CollisionWorld(CollisionWorld&&) noexcept;
    CollisionWorld& operator=(CollisionWorld&&) noexcept;

    // A proxy with a bad shape or a layer outside 0..31 is kept, logged once and never hit, until an
    // update makes it sound.
    ProxyId add(Proxy proxy);
    // Both return false, and change nothing, for a stale or null id.
    bool update(ProxyId id, Proxy proxy);
    // As update(), but swaps: `proxy` comes back holding the previous one, so a caller that refills the
    // same Proxy every frame reuses its polygon's storage and allocates nothing.
    bool exchange(ProxyId id, Proxy& proxy);
    bool remove(ProxyId id);

    // Every proxy the circle touches, best first: front-most (draw key descending), then nearest, then
    // earliest added. When more hit than `out` holds, it keeps the best. Allocates nothing.
    int circleCast(Vec2 centre, float radius, uint32_t layerMask, std::span<CastHit> out) const;

    // Names an owner in the refusal message; without it the owner's handle index is printed.
    std::function<std::string(Handle)> describeOwner;

private:
    struct Entry {
        Proxy proxy;
        int32_t treeId = -1;  // -1 while free or refused
        uint64_t sequence = 0;
    };

    void place(uint32_t index, bool wasUsable);

    std::unique_ptr<b2DynamicTree> tree_;
    SlotMap<ProxyId, Entry> entries_;
    uint64_t nextSequence_ = 0;
    mutable bool badCastLogged_ = false;
};

}  // namespace engine
