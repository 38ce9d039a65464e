#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/handle.h"
#include "engine/core/object.h"

namespace engine {

class Engine;

class Scene {
public:
    Scene(Engine& engine, int buildIndex, std::string name);
    ~Scene();
    Engine& engine() const { return engine_; }
    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    bool isLive() const { return live_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    // Adds a root object, taking ownership. Not shown: the caller decides when it goes live.
    GameObject& adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> release(GameObject& root);
    // "Root/Child", from the root objects' names; inactive objects count.
    GameObject* find(std::string_view path) const;
    // The first object with the tag whose own and whose parents' active flags are set, live or not.
    GameObject* findWithTag(std::string_view tag) const;

    // An object not shown yet that is about to be (a panel the next tap may open, what a waiting scene's start
    // shows): its pictures are made ahead, so the frame that first shows it does not wait for them. Its
    // components, and those of its children, hear onShownSoon the first time it is named.
    void showSoon(GameObject& object);
    // Those named that exist and are still hidden. One found shown leaves the list: it showed, and what it
    // shows again later is not about to show any more than the rest of the scene.
    std::vector<const GameObject*> shownSoon();

    // Start order per component type name: lower starts first; types not listed use their registered order.
    std::map<std::string, int, std::less<>> startOrder;

private:
    friend class Engine;
    friend class Transform;
    static void tellShownSoon(GameObject& object);
    Engine& engine_;
    int buildIndex_;
    std::string name_;
    bool live_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Ref<GameObject>> shownSoon_;
};

void setSceneRecursive(GameObject& object, Scene* scene);

}  // namespace engine
