#pragma once
// The frame loop and everything that lives as long as it: scenes, clocks, routines, deferred destruction.
// One frame runs the phases of FramePhase in their order (core/frame_phase.h); the backend draws after.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/dispatcher.h"
#include "engine/core/frame_hooks.h"
#include "engine/core/object.h"
#include "engine/base/random.h"
#include "engine/base/routine.h"
#include "engine/core/scene.h"
#include "engine/base/time.h"

namespace engine {

class Template;
class TweenManager;  // held by pointer: most users of the engine never touch tweens

struct EngineConfig {
    float maxDeltaTime = 1.0f / 3.0f;  // a long stall does not become one huge step
};

// A scene load in progress. It reads and builds the scene at the end of the frame it is asked in; progress
// then holds at 0.9 until activation is allowed and the scene has been ready for `showAfter` seconds of
// scaled time, and the scene takes over at the start of the next frame that finds both.
struct SceneLoad {
    int buildIndex = 0;
    float progress = 0;
    bool allowActivation = true;
    double showAfter = 0;
    bool isDone = false;
    bool failed = false;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- clocks
    const Time& time() const { return time_; }
    void setTimeScale(float scale);
    Random& random() { return random_; }
    MainThreadDispatcher& mainThread() { return dispatcher_; }
    TweenManager& tweens() { return *tweens_; }

    // --- frames
    void step(double realDeltaSeconds);
    // Work of a service run each frame in `phase`, after the engine's own work of that phase. Refused
    // (std::invalid_argument) for Draw, which the backend runs.
    void addFrameWork(FramePhase phase, std::function<void(Engine&)> work, PhaseOrder order = PhaseOrder::Default);

    // --- services: one of each type per engine, made on first use as T(Engine&), destroyed with the engine.
    // A runner makes the ones every running engine has before its first frame (platform/core_services.h).
    template <class T>
    T& service() {
        auto it = services_.find(typeid(T));
        if (it == services_.end()) {
            auto made = std::make_shared<T>(*this);  // may make the services it needs first
            it = services_.emplace(typeid(T), std::move(made)).first;
        }
        return *static_cast<T*>(it->second.get());
    }

    // --- scenes
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    // Replaces the active scene with an empty one at once (tests and tools build scenes in code). Refused
    // (std::logic_error) during a frame.
    Scene& newScene(std::string name = "Untitled", int buildIndex = -1);
    // Loads a scene file now, replacing the active scene; throws LoadError and keeps the old scene on failure.
    // Called during a frame (from a step, a wake...) it is logged and becomes loadScene: the frame is walking
    // the scene it would free.
    Scene& loadSceneNow(int buildIndex);
    // Switches at the end of this frame.
    void loadScene(int buildIndex);
    std::shared_ptr<SceneLoad> loadSceneAsync(int buildIndex);
    // The scene a load has read and built that waits for its moment to go live, or null: its opening view
    // can be got ready meanwhile. Not live: nothing in it has woken.
    Scene* openingScene() const;
    void markPersistent(GameObject& root);
    // Called after a scene went live (every object shown, starts queued).
    std::function<void(Scene&)> onSceneLoaded;

    // --- objects
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // Deep copy of a template's root or of any object. References inside the copied tree point into the copy.
    GameObject& instantiate(const Template& source, GameObject* parent = nullptr, bool keepWorld = false);
    GameObject& instantiate(const GameObject& source, GameObject* parent = nullptr, bool keepWorld = false);
    // A root copy placed at a world position before it wakes and shows, so what it does on showing (a
    // particle burst) happens there.
    GameObject& instantiate(const Template& source, Vec3 position);
    void destroy(GameObject& object, float delaySeconds = 0);
    void destroy(Component& component);

    // Shown objects only, in the active scene, then the persistent one.
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    // "Root/Child" in the active scene, then the persistent one; inactive objects count.
    GameObject* find(std::string_view path) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (Scene* s : {active_.get(), persistent_.get()})
            for (auto& root : s->roots())
                if (auto* c = root->getComponentInChildren<T>(includeInactive)) return c;
        return nullptr;
    }

    // --- routines (used through Component)
    RoutineHandle startRoutine(Component& owner, Routine routine, bool stopsOnHide);
    void stopRoutine(RoutineHandle handle);
    void stopRoutinesOf(const Component& owner, bool onlyThoseStoppedByHide);
    void invokeRepeating(Component& owner, std::string method, float delay, float interval);
    void cancelInvoke(const Component& owner, std::string_view method);
    size_t runningRoutines() const { return routines_.size(); }

    // --- lifecycle plumbing used by GameObject and Component
    void queueStart(Component& c);
    void showTree(GameObject& object);
    void hideTree(GameObject& object);

private:
    // The copy in its place, not yet shown.
    GameObject& adoptCopy(const GameObject& source, GameObject* parent, bool keepWorld);
    struct RoutineEntry;
    struct Invoke {
        Ref<Component> owner;
        std::string method;
        double next;
        float interval;  // < 0: once
    };
    struct DelayedDestroy {
        Ref<GameObject> object;
        double at;
    };
    struct PendingLoad {
        std::shared_ptr<SceneLoad> load;
        std::unique_ptr<Scene> prepared;
        int stage = 0;
        double readyAt = 0;
    };

    void runPhase(FramePhase phase);
    void runPendingStarts();
    void runSteps(bool late);
    void runRoutines();
    bool advance(RoutineEntry& entry);
    void runInvokes();
    void advancePendingLoads();
    void activateAllowedLoads();
    class FrameLock;
    void runDestroys();
    void switchScenes();
    void destroyNow(GameObject& object);
    void tearDown(Scene& scene);
    void activate(std::unique_ptr<Scene> scene);
    std::unique_ptr<Scene> prepareScene(int buildIndex);
    void collectSteppers(GameObject& object, std::vector<Component*>& out);

    // First, so it outlives everything the engine's destructor tears down.
    EngineConfig config_;
    Time time_;
    Random random_;
    MainThreadDispatcher dispatcher_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    uint64_t nextRoutineId_ = 1;
    std::vector<Invoke> invokes_;
    FrameHooks hooks_;
    std::vector<PendingLoad> pendingLoads_;
    int requestedScene_ = -1;
    int frameLocks_ = 0;
    std::vector<Component*> steppers_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;  // last: gone before the rest
};

}  // namespace engine
