#pragma once
// Plays the states of a controller asset on its object, in scaled time, after the frame's steps and routines.
// Colour keys go to the first component of the target object with a registered `color` field (sprite
// renderers, interface images, labels), sprite keys to the first with a `sprite` field. Events call the
// bindable method of that name on every component of the animator's object that has one; an event at a
// state's very end fires once per play however large the frame step. Hiding the object resets the animator:
// the next show starts in the default state with the parameters at their starting values.
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/registry.h"
#include "engine/core/component.h"

namespace engine {

class Animator : public Component {
public:
    AssetRef<AnimatorController> controller;
    float speed = 1;  // playback speed factor; 0 holds the pose

    // Switches to the state, from its start; does nothing when it is already the state playing.
    void play(const std::string& state);
    // Starts the state over at `normalizedTime` (0 = its start). Only layer 0 exists.
    void playFromStart(const std::string& state, int layer = 0, float normalizedTime = 0);
    void setInteger(const std::string& parameter, int value);
    int getInteger(const std::string& parameter) const;

    // Empty when no controller could be loaded.
    const std::string& currentState() const;
    // Seconds into the current state (within the cycle for a looping one).
    float stateTime() const { return time_; }
    // Counts the cycles of a looping state: 2.5 is half-way through its third cycle.
    float normalizedTime() const;

    // One frame of playback; run by the late step with the scaled step.
    void advance(float dt);

protected:
    void onWake() override { ready(); }
    void onShow() override { ready(); }
    void onHide() override { ready_ = false; }
    void onLateStep() override;

private:
    struct Binding {
        Ref<GameObject> object;
        Ref<Component> component;
        const FieldInfo* field = nullptr;  // null: the fast path for sprite renderers or no such component
        int lastKey = -1;
    };
    const AnimatorController* ready();
    void enter(int state, float normalizedTime);
    void fireEvents(float from, float to, bool inclusiveFrom, unsigned serial);
    void sample();
    bool checkTransitions();
    void bind();
    int* parameter(const std::string& name);
    const AnimState* state() const;

    bool ready_ = false;
    std::string failedPath_;
    const AnimatorController* controller_ = nullptr;
    std::vector<std::pair<std::string, int>> parameters_;
    int state_ = -1;
    float time_ = 0;
    int cycles_ = 0;
    bool fresh_ = false;  // nothing played since entering: events at the start time are still due
    unsigned serial_ = 0;  // changes on every state change, so a callback that switches states is noticed
    std::vector<Binding> bindings_;
};

}  // namespace engine
