#pragma once
// The engine's 2D physics: one collision world per engine, holding a proxy for every shown, enabled
// collider, brought up to date from the objects' placements before each cast and once per frame.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/physics/collision_world.h"

namespace engine {

class Collider2D;
class Engine;
class GameObject;

class Physics2D {
public:
    explicit Physics2D(Engine& engine);
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // Every shown, enabled collider on a layer of `layerMask` that the circle touches, front-most first,
    // then nearest. A hit's owner is its collider (colliderOf). Allocates nothing.
    int circleCast(Vec2 centre, float radius, uint32_t layerMask, std::span<CastHit> out);
    static Collider2D* colliderOf(const CastHit& hit);

    // How high an object is drawn, larger on top; the hierarchy order (later on top) breaks ties. The
    // default is the sorting order of the sprite renderer that draws it (sortingRank), so a tap finds what
    // the player sees on top. Seen at the next sync; after changing a sortingOrder call markChanged().
    using DrawRank = std::function<int32_t(const GameObject&)>;
    void setDrawRank(DrawRank rank);
    static int32_t sortingRank(const GameObject& object);
    // Nearer objects (smaller world z) on top.
    static int32_t depthRank(const GameObject& object);

    // Brings the proxies of moved colliders up to date. Skipped when no transform changed anywhere and
    // no collider changed, unless `checkEveryCollider` (the end of every frame: it catches layer changes).
    void sync(bool checkEveryCollider = false);
    const CollisionWorld& world() const { return world_; }
    size_t colliderCount() const { return colliders_.size(); }

    // Makes the next sync rebuild every proxy, for a change the placements do not show (a draw rank
    // that reads something else, a collider's fields).
    void markChanged() { changed_ = true; }

    // Used by Collider2D.
    void attach(Collider2D& collider);
    void detach(Collider2D& collider);

private:
    void refill(Collider2D& collider);
    void renumber();
    static void number(const GameObject& object, uint32_t& next);

    Engine& engine_;
    CollisionWorld world_;
    std::vector<Ref<Collider2D>> colliders_;
    DrawRank rank_;
    uint64_t seenPlacement_ = 0;
    uint64_t seenHierarchy_ = 0;
    bool changed_ = true;
    bool orderChanged_ = true;
};

Physics2D& physics2D(Engine& engine);

}  // namespace engine
