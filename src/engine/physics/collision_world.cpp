/*
 * Keeps proxies in a slot map and the usable ones also in a Box2D tree, whose user data carries
 * the slot index. Adding, updating and exchanging end in place(), which decides whether an entry
 * has a tree node. A circle cast runs the other way: the tree reports boxes near the circle, and
 * the callback looks up the entry, filters it, measures the exact distance and inserts the hit
 * into the caller's buffer.
 */
#include "engine/physics/collision_world.h"

#include <box2d/b2_dynamic_tree.h>

#include <cmath>

#include "engine/base/log.h"

namespace engine {
namespace {

constexpr uint32_t kLayerCount = 32;

b2AABB toB2(const Aabb& box) {
    b2AABB out;
    out.lowerBound.Set(box.min.x, box.min.y);
    out.upperBound.Set(box.max.x, box.max.y);
    return out;
}

void* toUserData(uint32_t index) { return reinterpret_cast<void*>(static_cast<uintptr_t>(index)); }

uint32_t fromUserData(void* data) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(data)); }

const char* problemOf(const Proxy& proxy) {
    // The cast shifts 1u by the layer, which is undefined from 32 up; refusing such a proxy here
    // keeps it out of the tree and so away from that shift.
    if (proxy.layer >= kLayerCount) return "layer is outside 0..31";
    return shapeProblem(proxy.shape);
}

}  // namespace

CollisionWorld::CollisionWorld() : tree_(std::make_unique<b2DynamicTree>()) {}
// The destructor and the moves are defined here because unique_ptr needs the complete
// b2DynamicTree to delete it.
CollisionWorld::~CollisionWorld() = default;
CollisionWorld::CollisionWorld(CollisionWorld&&) noexcept = default;
CollisionWorld& CollisionWorld::operator=(CollisionWorld&&) noexcept = default;

ProxyId CollisionWorld::add(Proxy proxy) {
    const ProxyId id = entries_.insert();
    Entry& entry = entries_[id.index];
    entry.proxy = std::move(proxy);
    entry.sequence = nextSequence_++;
    // Passing true makes a proxy that is bad from the start log its refusal.
    place(id.index, true);
    return id;
}

bool CollisionWorld::update(ProxyId id, Proxy proxy) {
    Entry* entry = entries_.find(id);
    if (!entry) return false;
    const bool wasUsable = entry->treeId != b2_nullNode;
    entry->proxy = std::move(proxy);
    place(id.index, wasUsable);
    return true;
}

bool CollisionWorld::exchange(ProxyId id, Proxy& proxy) {
    Entry* entry = entries_.find(id);
    if (!entry) return false;
    const bool wasUsable = entry->treeId != b2_nullNode;
    std::swap(entry->proxy, proxy);
    place(id.index, wasUsable);
    return true;
}

bool CollisionWorld::remove(ProxyId id) {
    Entry* entry = entries_.find(id);
    if (!entry) return false;
    // The node goes first: left in the tree, it would still point casts at a freed slot.
    if (entry->treeId != b2_nullNode) tree_->DestroyProxy(entry->treeId);
    *entry = Entry{};
    return entries_.erase(id);
}

// Puts the entry's proxy into the tree, moves it there, or takes it out when it cannot be used. Only the
// step from usable to refused logs, so a collider that keeps sending the same bad shape logs once.
void CollisionWorld::place(uint32_t index, bool wasUsable) {
    Entry& entry = entries_[index];
    if (const char* problem = problemOf(entry.proxy)) {
        if (entry.treeId != b2_nullNode) tree_->DestroyProxy(entry.treeId);
        entry.treeId = b2_nullNode;
        if (wasUsable) {
            const Handle owner = entry.proxy.owner;
            log().warn("collision: proxy of {} refused ({}); it will not be hit",
                         describeOwner ? describeOwner(owner) : "owner " + std::to_string(owner.index), problem);
        }
        return;
    }
    const b2AABB box = toB2(boundingBox(entry.proxy.shape));
    if (entry.treeId == b2_nullNode)
        entry.treeId = tree_->CreateProxy(box, toUserData(index));
    else
        tree_->MoveProxy(entry.treeId, box, b2Vec2(0, 0));
}

namespace {

// Keeps `out` sorted best first while the tree reports candidates; a full buffer drops its worst.
template <class Entries>
struct CastQuery {
    const b2DynamicTree& tree;
    const Entries& entries;
    Vec2 centre;
    float radius;
    uint32_t layerMask;
    std::span<CastHit> out;
    int count = 0;

    bool better(const CastHit& a, const CastHit& b) const {
        const auto& pa = entries[a.proxy.index];
        const auto& pb = entries[b.proxy.index];
        if (pa.proxy.drawKey != pb.proxy.drawKey) return pa.proxy.drawKey > pb.proxy.drawKey;
        if (a.distance != b.distance) return a.distance < b.distance;
        return pa.sequence < pb.sequence;
    }

    bool QueryCallback(int32 treeId) {
        const uint32_t index = fromUserData(tree.GetUserData(treeId));
        const auto& entry = entries[index];
        // Returning true tells the tree to go on; false would end the query with candidates
        // unseen.
        if (!entry.proxy.enabled || !(layerMask & (1u << entry.proxy.layer))) return true;
        const float distance = distanceToShape(entry.proxy.shape, centre);
        // Negated so that a NaN distance is rejected too.
        if (!(distance <= radius)) return true;
        const CastHit hit{entry.proxy.owner, entries.idAt(index), distance};
        int at = count;
        // With room for two and draw keys 9 and 5 held, a hit with key 7 beats the last one, takes
        // index 1 and stops behind 9, so 5 is dropped. A hit with key 3 returns without a change.
        if (count == static_cast<int>(out.size())) {
            if (!better(hit, out[count - 1])) return true;
            at = count - 1;
        } else {
            ++count;
        }
        for (; at > 0 && better(hit, out[at - 1]); --at) out[at] = out[at - 1];
        out[at] = hit;
        return true;
    }
};

}  // namespace

int CollisionWorld::circleCast(Vec2 centre, float radius, uint32_t layerMask, std::span<CastHit> out) const {
    if (!centre.isFinite() || !std::isfinite(radius) || radius < 0) {
        if (!badCastLogged_)
            log().warn("collision: circle cast at ({}, {}) radius {} ignored; later bad casts are not logged",
                         centre.x, centre.y, radius);
        badCastLogged_ = true;
        return 0;
    }
    // An empty buffer must stop here: the callback would count it as full and read out[-1].
    if (out.empty() || layerMask == 0) return 0;
    CastQuery<SlotMap<ProxyId, Entry>> query{*tree_, entries_, centre, radius, layerMask, out};
    // The square around the circle also catches shapes near its corners; the distance test in the
    // callback drops them.
    const Aabb reach{centre - Vec2(radius, radius), centre + Vec2(radius, radius)};
    tree_->Query(&query, toB2(reach));
    return query.count;
}

}  // namespace engine
