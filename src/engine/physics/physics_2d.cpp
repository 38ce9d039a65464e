#include "engine/physics/physics_2d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/engine.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/draw_key.h"

namespace engine {
namespace {

std::string describe(Handle owner) {
    if (auto* c = dynamic_cast<Collider2D*>(HandleTable::get(owner)))
        return std::string(c->typeName()) + " on '" + c->gameObject().path() + "'";
    return "owner " + std::to_string(owner.index);
}

}  // namespace

Physics2D::Physics2D(Engine& engine) : engine_(engine), rank_(sortingRank) {
    world_.describeOwner = describe;
    engine_.addFrameWork(FramePhase::Physics, [this](Engine&) { sync(true); });
}

Physics2D& physics2D(Engine& engine) { return engine.service<Physics2D>(); }

int32_t Physics2D::sortingRank(const GameObject& object) { return drawKey(object).sortingOrder; }

int32_t Physics2D::depthRank(const GameObject& object) {
    const float z = object.transform().position().z;
    if (!std::isfinite(z)) return 0;
    constexpr double kSteps = 100;  // z to a hundredth of a unit
    const double rank = std::round(-static_cast<double>(z) * kSteps);
    return static_cast<int32_t>(std::clamp<double>(rank, std::numeric_limits<int32_t>::min(),
                                                   std::numeric_limits<int32_t>::max()));
}

void Physics2D::setDrawRank(DrawRank rank) {
    rank_ = rank ? std::move(rank) : DrawRank(sortingRank);
    changed_ = true;
}

Collider2D* Physics2D::colliderOf(const CastHit& hit) { return dynamic_cast<Collider2D*>(HandleTable::get(hit.owner)); }

void Physics2D::attach(Collider2D& collider) {
    if (collider.proxy_) return;
    collider.listIndex_ = colliders_.size();
    colliders_.emplace_back(&collider);
    orderChanged_ = true;
    // A disabled stand-in until the next sync: a collider made by code gets its points after it is
    // shown, and must not be refused for the empty shape it had a moment before. A copy of the current
    // shape gives the world storage of the right kind, so later swaps allocate nothing.
    refill(collider);
    Proxy standIn = shapeProblem(collider.scratch_.shape) ? Proxy{Circle{}, 0, false, 0, collider.handle()}
                                                          : collider.scratch_;
    standIn.enabled = false;
    collider.worldKind_ = standIn.shape.index();
    collider.proxy_ = world_.add(std::move(standIn));
}

void Physics2D::detach(Collider2D& collider) {
    if (!collider.proxy_) return;
    world_.remove(collider.proxy_);
    collider.proxy_ = {};
    const size_t at = collider.listIndex_;
    if (at < colliders_.size() && colliders_[at].get() == &collider) {
        colliders_[at] = colliders_.back();
        if (Collider2D* moved = colliders_[at].get()) moved->listIndex_ = at;
        colliders_.pop_back();
    }
}

void Physics2D::refill(Collider2D& collider) {
    Proxy& p = collider.scratch_;
    collider.writeWorldShape(p.shape);
    const GameObject& object = collider.gameObject();
    p.layer = static_cast<uint32_t>(object.layer);  // a negative layer wraps far outside 0..31 and is refused
    p.enabled = true;
    p.drawKey = static_cast<int64_t>(rank_(object)) * (int64_t{1} << 32) + collider.hierarchyIndex_;
    p.owner = collider.handle();
}

void Physics2D::number(const GameObject& object, uint32_t& next) {
    if (!object.activeSelf()) return;
    const uint32_t index = next++;
    for (auto& c : object.components())
        if (auto* collider = dynamic_cast<Collider2D*>(c.get())) collider->hierarchyIndex_ = index;
    for (auto& child : object.children()) number(*child, next);
}

void Physics2D::renumber() {
    uint32_t next = 0;
    for (Scene* scene : {&engine_.activeScene(), &engine_.persistentScene()})
        for (auto& root : scene->roots()) number(*root, next);
}

void Physics2D::sync(bool checkEveryCollider) {
    const bool moved = TransformVersions::placement != seenPlacement_;
    const bool reordered = TransformVersions::hierarchy != seenHierarchy_;
    if (!checkEveryCollider && !moved && !reordered && !changed_ && !orderChanged_) return;
    const bool rebuildAll = reordered || changed_ || orderChanged_;
    if (rebuildAll) renumber();
    for (auto& ref : colliders_) {
        Collider2D* c = ref.get();
        if (!c) continue;
        const Transform& t = c->transform();
        const Collider2D::Placement now{t.position(), t.rotation(), t.lossyScale(), c->gameObject().layer};
        if (!rebuildAll && now == c->placed_) continue;
        c->placed_ = now;
        refill(*c);
        // Swapping keeps both sides' storage only when both hold the same kind of shape; the one copy
        // otherwise happens at the first sync after the kind changed.
        if (c->scratch_.shape.index() == c->worldKind_) {
            world_.exchange(c->proxy_, c->scratch_);
        } else {
            world_.update(c->proxy_, c->scratch_);
            c->worldKind_ = c->scratch_.shape.index();
        }
    }
    seenPlacement_ = TransformVersions::placement;
    seenHierarchy_ = TransformVersions::hierarchy;
    changed_ = orderChanged_ = false;
}

int Physics2D::circleCast(Vec2 centre, float radius, uint32_t layerMask, std::span<CastHit> out) {
    sync();
    return world_.circleCast(centre, radius, layerMask, out);
}

}  // namespace engine
