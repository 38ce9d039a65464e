/*
 * Computes placement and keeps the object tree. World position, rotation and scale are never
 * stored: they are worked out on each call by walking up the parent links, so the local values are
 * all there is to keep right. Changes made here to placement or sibling order bump the
 * TransformVersions counters. Calls that can change visibility compare the state before and after,
 * and call the engine's showTree or hideTree only on a flip, and only for live objects.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"

namespace engine {
namespace {
// Turns (1, 0) by 90 degrees into (0, 1). The zero case hands the input back exactly, with no
// rounding from the trigonometry.
Vec2 rotate(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    const float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
// A scale of 0 has no inverse, so the result collapses to 0 instead of spreading infinity or NaN
// into stored placements.
float safeDiv(float a, float b) { return b == 0 ? 0 : a / b; }
}  // namespace

// ---------------------------------------------------------------- Transform

Vec3 Transform::transformPoint(Vec3 p) const {
    // Scale, then rotation, then offset; inverseTransformPoint undoes them in reverse. With scale
    // 2, rotation 90 and position (5, 0), the point (1, 0) becomes (2, 0), then (0, 2), then (5,
    // 2), which the parent chain maps further.
    Vec3 q = p.scaled(localScale_);
    Vec2 r = rotate(q.xy(), localRotation_);
    q = Vec3(r, q.z) + localPosition_;
    return parentToWorld(q);
}

// Takes a point in the parent's space, so position() is untouched by the object's own rotation and
// scale. A root's parent space is the world.
Vec3 Transform::parentToWorld(Vec3 p) const {
    return owner_.parent_ ? owner_.parent_->transform_.transformPoint(p) : p;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    // The outermost ancestor is undone first, since it was applied last. For a root, (5, 2) with
    // the placement above goes back through (0, 2) and (2, 0) to (1, 0).
    Vec3 q = owner_.parent_ ? owner_.parent_->transform_.inverseTransformPoint(world) : world;
    q -= localPosition_;
    Vec2 r = rotate(q.xy(), -localRotation_);
    return {safeDiv(r.x, localScale_.x), safeDiv(r.y, localScale_.y), safeDiv(q.z, localScale_.z)};
}

void Transform::setPosition(Vec3 world) {
    ++TransformVersions::placement;
    // Only the ancestors matter for this conversion. Where an ancestor's scale is 0 on an axis,
    // the local value becomes 0 there.
    localPosition_ = owner_.parent_ ? owner_.parent_->transform_.inverseTransformPoint(world) : world;
}

// A plain sum that is not wrapped: 270 under a parent at 180 reads 450.
float Transform::rotation() const {
    return localRotation_ + (owner_.parent_ ? owner_.parent_->transform_.rotation() : 0.0f);
}

// Multiplies axis by axis and ignores rotation, so it is not exact for a child rotated under an
// unevenly scaled parent.
Vec3 Transform::lossyScale() const {
    return owner_.parent_ ? localScale_.scaled(owner_.parent_->transform_.lossyScale()) : localScale_;
}

Transform* Transform::parent() const { return owner_.parent_ ? &owner_.parent_->transform_ : nullptr; }

size_t Transform::childCount() const { return owner_.children_.size(); }

Transform* Transform::child(size_t i) const {
    return i < owner_.children_.size() ? &owner_.children_[i]->transform_ : nullptr;
}

// Takes the first child matching each name and never backtracks to a later one of the same name.
// An empty path returns this transform, and a trailing slash is ignored.
Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto& ch : at->owner_.children_)
            if (ch->name == name) {
                next = &ch->transform_;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

size_t Transform::siblingIndex() const {
    // A root's siblings are its scene's roots, so an object with no parent needs a scene here.
    const auto& list = owner_.parent_ ? owner_.parent_->children_ : owner_.scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &owner_) return i;
    return 0;
}

void Transform::setSiblingIndex(size_t index) {
    auto& list = owner_.parent_ ? owner_.parent_->children_ : owner_.scene_->roots_;
    const size_t from = siblingIndex();
    ++TransformVersions::hierarchy;
    // The index is the final position, counted after removal: in A B C D, moving A to 2 gives B C
    // A D. The list holds at least this object, so the subtraction cannot wrap.
    index = std::min(index, list.size() - 1);
    auto item = std::move(list[from]);
    list.erase(list.begin() + static_cast<long>(from));
    list.insert(list.begin() + static_cast<long>(index), std::move(item));
}

// The cast yields the largest size_t, which setSiblingIndex clamps to the last slot.
void Transform::setAsLastSibling() { setSiblingIndex(static_cast<size_t>(-1)); }

void Transform::setParent(Transform* newParent, bool keepWorld) {
    GameObject& self = owner_;
    GameObject* target = newParent ? &newParent->owner_ : nullptr;
    // An unchanged parent leaves the sibling order alone too; a real move puts the object last.
    if (target == self.parent_) return;
    for (GameObject* p = target; p; p = p->parent_) assert(p != &self && "an object cannot become its own descendant");

    // World values and visibility must be read while the old parent chain is still linked; after
    // the move they would describe the new place.
    const Vec3 worldPos = position();
    const float worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    const bool wasShown = self.isLive() && self.activeInHierarchy();
    ++TransformVersions::hierarchy;
    ++TransformVersions::placement;

    std::unique_ptr<GameObject> owned;
    if (self.parent_) {
        auto& list = self.parent_->children_;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &self; });
        owned = std::move(*it);
        list.erase(it);
    } else {
        owned = self.scene_->release(self);
    }
    // Detaching to the top level keeps the object in its current scene, which release() leaves set
    // on it.
    Scene* scene = target ? target->scene_ : self.scene_;
    self.parent_ = target;
    if (target)
        target->children_.push_back(std::move(owned));
    else
        scene->roots_.push_back(std::move(owned));
    if (scene != self.scene_) setSceneRecursive(self, scene);

    if (keepWorld) {
        const float parentRot = target ? target->transform_.rotation() : 0.0f;
        const Vec3 parentScale = target ? target->transform_.lossyScale() : Vec3{1, 1, 1};
        // World rotation 90 under a parent at 30 is stored as 60, and world scale 2 under 4 as
        // 0.5. The position goes through setPosition, which needs parent_ to point at the new
        // parent already.
        localRotation_ = worldRot - parentRot;
        localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
        setPosition(worldPos);
    }

    // Moving between two shown parents makes no engine call.
    const bool nowShown = self.isLive() && self.activeInHierarchy();
    if (!wasShown && nowShown)
        self.engine().showTree(self);
    else if (wasShown && !nowShown)
        self.engine().hideTree(self);
}

// ---------------------------------------------------------------- GameObject

GameObject::GameObject(std::string n) : name(std::move(n)), transform_(*this) {}

GameObject::~GameObject() {
    // Components go first so none of them outlives its object's children being torn down.
    components_.clear();
    children_.clear();
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

bool GameObject::isLive() const { return scene_ && scene_->isLive(); }

Engine& GameObject::engine() const {
    assert(scene_ && "a template's prototype has no engine");
    return scene_->engine();
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    // Read before the flag changes. Under an inactive parent both readings are false, so only the
    // flag is stored and the engine is not called.
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    if (!isLive()) return;
    const bool now = activeInHierarchy();
    if (!was && now)
        engine().showTree(*this);
    else if (was && !now)
        engine().hideTree(*this);
}

std::string GameObject::path() const {
    std::string p = name;
    for (const GameObject* o = parent_; o; o = o->parent_) p = o->name + "/" + p;
    return p;
}

GameObject& GameObject::addChild(std::unique_ptr<GameObject> child) {
    GameObject& ref = *child;
    ref.parent_ = this;
    children_.push_back(std::move(child));
    // The whole subtree takes this object's scene, or null in a prototype. It must come before the
    // isLive() test, which reads that pointer.
    setSceneRecursive(ref, scene_);
    if (ref.isLive() && ref.activeInHierarchy()) engine().showTree(ref);
    return ref;
}

Component* GameObject::addComponent(std::string_view typeName) {
    auto c = Registry::create(typeName);
    if (!c) return nullptr;
    Component* raw = c.get();
    // typeid of the dereferenced pointer gives the concrete type, not Component.
    attach(std::move(c), typeid(*raw));
    return raw;
}

void GameObject::attach(std::unique_ptr<Component> c, const std::type_info& type) {
    Component& ref = *c;
    ref.owner_ = this;
    if (!ref.type_) ref.type_ = Registry::find(std::type_index(type));
    components_.push_back(std::move(c));
    // The object is usually shown already at this point, so showTree has to cope with components
    // it has seen before.
    if (isLive() && activeInHierarchy()) engine().showTree(*this);
}

}  // namespace engine
