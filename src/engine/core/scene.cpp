/*
 * Owns the root objects, finds objects by path or tag, and keeps a list of objects announced as
 * about to be shown. Objects enter through adopt() and leave through release(), while
 * setSceneRecursive keeps the scene pointer the same across a whole subtree.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <exception>

#include "engine/base/log.h"
#include "engine/core/component.h"

namespace engine {

Scene::Scene(Engine& engine, int buildIndex, std::string name)
    : engine_(engine), buildIndex_(buildIndex), name_(std::move(name)) {}

// Clears the roots while the scene's other members still exist, since the objects point back to
// it.
Scene::~Scene() { roots_.clear(); }

// Sets ownership and scene pointers only; it does not ask the engine to show anything.
GameObject& Scene::adopt(std::unique_ptr<GameObject> object) {
    GameObject& ref = *object;
    ref.parent_ = nullptr;
    roots_.push_back(std::move(object));
    setSceneRecursive(ref, this);
    return ref;
}

std::unique_ptr<GameObject> Scene::release(GameObject& root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == &root; });
    // Null when the object is not a root here. A released object keeps its scene pointer, which
    // Transform::setParent reads afterwards.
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
        // Roots may share a name: for "A/B", a first A without a B is passed over and the next A
        // is tried.
        if (Transform* t = root->transform().find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

namespace {
// Searched without a list: game code looks up the main camera on every tap.
GameObject* firstTagged(const GameObject& o, std::string_view tag) {
    // An inactive object hides its whole subtree, so testing each one on the way down from a root
    // is enough.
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

void Scene::tellShownSoon(GameObject& object) {
    for (const auto& c : object.components()) {
        // Caught for each component, so one failure does not keep the rest of the tree from being
        // told.
        try {
            c->onShownSoon();
        } catch (const std::exception& e) {
            log().error("shown soon of {} on '{}' failed: {}", c->typeName(), object.path(), e.what());
        }
    }
    for (const auto& child : object.children()) tellShownSoon(*child);
}

void Scene::showSoon(GameObject& object) {
    if (std::any_of(shownSoon_.begin(), shownSoon_.end(), [&](const Ref<GameObject>& o) { return o.get() == &object; }))
        return;
    // Recorded before the telling, so a component that calls showSoon for the same object again
    // returns early instead of recursing.
    shownSoon_.emplace_back(&object);
    tellShownSoon(object);
}

std::vector<const GameObject*> Scene::shownSoon() {
    // Drops objects that are gone or already shown, so the pointers returned below are not null.
    // An object dropped here can be announced again later.
    std::erase_if(shownSoon_, [](const Ref<GameObject>& o) { return !o || o->activeInHierarchy(); });
    std::vector<const GameObject*> waiting;
    for (const Ref<GameObject>& o : shownSoon_) waiting.push_back(o.get());
    return waiting;
}

void setSceneRecursive(GameObject& object, Scene* scene) {
    object.scene_ = scene;
    for (auto& ch : object.children_) setSceneRecursive(*ch, scene);
}

}  // namespace engine
