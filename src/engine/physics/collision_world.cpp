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
    if (proxy.layer >= kLayerCount) return "layer is outside 0..31";
    return shapeProblem(proxy.shape);
}

}  // namespace

CollisionWorld::CollisionWorld() : tree_(std::make_unique<b2DynamicTree>()), slots_(1) {}  // slot 0 is null
CollisionWorld::~CollisionWorld() = default;
CollisionWorld::CollisionWorld(CollisionWorld&&) noexcept = default;
CollisionWorld& CollisionWorld::operator=(CollisionWorld&&) noexcept = default;

CollisionWorld::Slot* CollisionWorld::find(ProxyId id) {
    if (!id || id.index >= slots_.size()) return nullptr;
    Slot& slot = slots_[id.index];
    return slot.live && slot.generation == id.generation ? &slot : nullptr;
}

ProxyId CollisionWorld::add(Proxy proxy) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.proxy = std::move(proxy);
    slot.live = true;
    slot.sequence = nextSequence_++;
    place(index, true);
    return {index, slot.generation};
}

bool CollisionWorld::update(ProxyId id, Proxy proxy) {
    Slot* slot = find(id);
    if (!slot) return false;
    const bool wasUsable = slot->treeId != b2_nullNode;
    slot->proxy = std::move(proxy);
    place(id.index, wasUsable);
    return true;
}

bool CollisionWorld::exchange(ProxyId id, Proxy& proxy) {
    Slot* slot = find(id);
    if (!slot) return false;
    const bool wasUsable = slot->treeId != b2_nullNode;
    std::swap(slot->proxy, proxy);
    place(id.index, wasUsable);
    return true;
}

bool CollisionWorld::remove(ProxyId id) {
    Slot* slot = find(id);
    if (!slot) return false;
    if (slot->treeId != b2_nullNode) tree_->DestroyProxy(slot->treeId);
    const uint32_t generation = slot->generation + 1;
    *slot = Slot{};
    slot->generation = generation;
    free_.push_back(id.index);
    return true;
}

// Puts the slot's proxy into the tree, moves it there, or takes it out when it cannot be used. Only the
// step from usable to refused logs, so a collider that keeps sending the same bad shape logs once.
void CollisionWorld::place(uint32_t index, bool wasUsable) {
    Slot& slot = slots_[index];
    if (const char* problem = problemOf(slot.proxy)) {
        if (slot.treeId != b2_nullNode) tree_->DestroyProxy(slot.treeId);
        slot.treeId = b2_nullNode;
        if (wasUsable) {
            const Handle owner = slot.proxy.owner;
            log().warn("collision: proxy of {} refused ({}); it will not be hit",
                         describeOwner ? describeOwner(owner) : "owner " + std::to_string(owner.index), problem);
        }
        return;
    }
    const b2AABB box = toB2(boundingBox(slot.proxy.shape));
    if (slot.treeId == b2_nullNode)
        slot.treeId = tree_->CreateProxy(box, toUserData(index));
    else
        tree_->MoveProxy(slot.treeId, box, b2Vec2(0, 0));
}

namespace {

// Keeps `out` sorted best first while the tree reports candidates; a full buffer drops its worst.
template <class Slots>
struct CastQuery {
    const b2DynamicTree& tree;
    const Slots& slots;
    Vec2 centre;
    float radius;
    uint32_t layerMask;
    std::span<CastHit> out;
    int count = 0;

    bool better(const CastHit& a, const CastHit& b) const {
        const auto& pa = slots[a.proxy.index];
        const auto& pb = slots[b.proxy.index];
        if (pa.proxy.drawKey != pb.proxy.drawKey) return pa.proxy.drawKey > pb.proxy.drawKey;
        if (a.distance != b.distance) return a.distance < b.distance;
        return pa.sequence < pb.sequence;
    }

    bool QueryCallback(int32 treeId) {
        const uint32_t index = fromUserData(tree.GetUserData(treeId));
        const auto& slot = slots[index];
        if (!slot.proxy.enabled || !(layerMask & (1u << slot.proxy.layer))) return true;
        const float distance = distanceToShape(slot.proxy.shape, centre);
        if (!(distance <= radius)) return true;
        const CastHit hit{slot.proxy.owner, ProxyId{index, slot.generation}, distance};
        int at = count;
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
    if (out.empty() || layerMask == 0) return 0;
    CastQuery<std::vector<Slot>> query{*tree_, slots_, centre, radius, layerMask, out};
    const Aabb reach{centre - Vec2(radius, radius), centre + Vec2(radius, radius)};
    tree_->Query(&query, toB2(reach));
    return query.count;
}

}  // namespace engine
