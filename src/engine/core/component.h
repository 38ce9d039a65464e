#pragma once
// The base of every behaviour placed on an object. Lifecycle, in order: wake (once, the first time its object
// is shown), show, start (once, before its first step), step and late step every frame while shown, hide,
// destroy. A subclass's override replaces the base class's step; it does not call it. A component that came
// in a scene file also hears, before all of that, that its scene has been read.
#include <string>
#include <string_view>

#include "engine/base/handle.h"
#include "engine/base/routine.h"

namespace engine {

class Engine;
class GameObject;
class Transform;
struct TypeInfo;

class Component : public Identified {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;
    const TypeInfo* type() const { return type_; }
    std::string_view typeName() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool hasStarted() const { return started_; }

    template <class T>
    T* getComponent() const;

    // Runs the routine at once up to its first wait. It stops when this component's object is hidden.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle& handle);
    void stopAllRoutines();
    // Runs an awaited task; hiding does not stop it, destroying the owner ends it quietly.
    void startTask(Routine task);
    // Calls the bindable method `method` after `delay` and then every `interval` scaled seconds.
    void invokeRepeating(const std::string& method, float delay, float interval);
    void invoke(const std::string& method, float delay);
    void cancelInvoke(const std::string& method);
    void cancelInvoke();

protected:
    // Once, when the scene file it came in has been read and built, before anything in the scene wakes:
    // what the scene's opening view depends on can be set here, so that view is known while the scene waits
    // to go live. Nothing is live yet, and the engine's lookups do not see this scene: use gameObject().scene().
    virtual void onSceneRead() {}
    // Once, when its object is named as about to show (Scene::showSoon) before it is: what its own start
    // will show can be named in turn. Nothing is shown or started by it.
    virtual void onShownSoon() {}
    virtual void onWake() {}
    virtual void onShow() {}
    virtual void onStart() {}
    virtual void onStep() {}
    virtual void onLateStep() {}
    virtual void onHide() {}
    virtual void onDestroy() {}

private:
    friend class GameObject;
    friend class Engine;
    friend class Lifecycle;
    friend class Scene;
    friend struct TypeInfo;
    GameObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool woken_ = false;
    bool shown_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;
};

}  // namespace engine
