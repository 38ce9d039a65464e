#pragma once
// Scene objects and their placement. Objects own their children; a scene owns its root objects. Everything
// outside this hierarchy refers to objects through Ref<GameObject>, never through a raw pointer it keeps.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace engine {

class Scene;
class GameObject;
void setSceneRecursive(GameObject& object, Scene* scene);

// Counters bumped by every change of placement, and of parent or sibling order, anywhere: services that
// cache world placements (colliders) skip their work while both stand still. Main thread only.
struct TransformVersions {
    static inline uint64_t placement = 0;
    static inline uint64_t hierarchy = 0;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    GameObject& gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; ++TransformVersions::placement; }
    float localRotation() const { return localRotation_; }  // degrees about z
    void setLocalRotation(float degrees) { localRotation_ = degrees; ++TransformVersions::placement; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; ++TransformVersions::placement; }

    Vec3 position() const { return parentToWorld(localPosition_); }
    void setPosition(Vec3 world);
    float rotation() const;
    Vec3 lossyScale() const;

    // Maps a point given in this object's local space to world space, and back.
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    Transform* parent() const;
    // Keeps the world placement when `keepWorld`, otherwise keeps the local one.
    void setParent(Transform* parent, bool keepWorld = true);
    size_t childCount() const;
    Transform* child(size_t i) const;
    // A direct child by name, or a path of names separated by '/'; inactive children count.
    Transform* find(std::string_view path) const;
    size_t siblingIndex() const;
    void setSiblingIndex(size_t index);
    void setAsLastSibling();

private:
    Vec3 parentToWorld(Vec3 p) const;
    GameObject& owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
};

class GameObject : public Identified {
public:
    explicit GameObject(std::string name = "Object");
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    // Live: in a loaded scene (not a template's prototype, not being built).
    bool isLive() const;
    Scene* scene() const { return scene_; }
    Engine& engine() const;
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    // "Root/Child/Leaf", from the scene root.
    std::string path() const;

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c), typeid(T));
        return ref;
    }
    // Takes ownership of `child` as the last child; shows it when this object is shown.
    GameObject& addChild(std::unique_ptr<GameObject> child);
    // Adds a component made by the registry from its type name; nullptr for an unknown name.
    Component* addComponent(std::string_view typeName);

    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its descendants depth first; only shown ones unless includeInactive.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_) ch->getComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Transform;
    friend class Engine;
    friend class Lifecycle;
    friend class Scene;
    friend class Component;
    friend void setSceneRecursive(GameObject&, Scene*);
    void attach(std::unique_ptr<Component> c, const std::type_info& type);

    Transform transform_;
    bool activeSelf_ = true;
    bool destroyQueued_ = false;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}

}  // namespace engine
