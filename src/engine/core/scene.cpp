#include "engine/core/scene.h"

#include <algorithm>

namespace engine {

Scene::Scene(Engine& engine, int buildIndex, std::string name)
    : engine_(engine), buildIndex_(buildIndex), name_(std::move(name)) {}

Scene::~Scene() { roots_.clear(); }

GameObject& Scene::adopt(std::unique_ptr<GameObject> object) {
    GameObject& ref = *object;
    ref.parent_ = nullptr;
    roots_.push_back(std::move(object));
    setSceneRecursive(ref, this);
    return ref;
}

std::unique_ptr<GameObject> Scene::release(GameObject& root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == &root; });
    if (it == roots_.end()) return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

GameObject* Scene::find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (auto& root : roots_) {
        if (root->name != first) continue;
        if (slash == std::string_view::npos) return root.get();
        if (Transform* t = root->transform().find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

namespace {
// Searched without a list: game code looks up the main camera on every tap.
GameObject* firstTagged(const GameObject& o, std::string_view tag) {
    if (!o.activeSelf()) return nullptr;
    if (o.tag == tag) return const_cast<GameObject*>(&o);
    for (auto& ch : o.children())
        if (GameObject* found = firstTagged(*ch, tag)) return found;
    return nullptr;
}
}  // namespace

GameObject* Scene::findWithTag(std::string_view tag) const {
    for (auto& root : roots_)
        if (GameObject* found = firstTagged(*root, tag)) return found;
    return nullptr;
}

void setSceneRecursive(GameObject& object, Scene* scene) {
    object.scene_ = scene;
    for (auto& ch : object.children_) setSceneRecursive(*ch, scene);
}

}  // namespace engine
