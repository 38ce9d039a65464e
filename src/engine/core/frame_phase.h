#pragma once
// The phases of one frame, in the order they run: Engine::step walks this list from the top and the backend
// draws after it. A phase runs the engine's own work first, then what services added to it.
#include <cstddef>
#include <cstdint>

namespace engine {

enum class FramePhase : uint8_t {
    PostedWork,   // what other threads posted for the main thread
    Input,        // the events the backend handed over become this frame's input
    Events,       // pointer events and the immediate gui read that input
    Starts,       // onStart of what was shown since the last frame
    Steps,        // onStep
    Routines,     // routines whose wait is over resume
    Timers,       // invokes that are due
    Tweens,
    Services,     // outside services: their timeouts and clocks
    Physics,      // colliders catch up with what moved
    LateSteps,    // onLateStep: animators and cameras follow what moved
    Destroy,      // what was destroyed this frame goes (delayed destroys that are due first)
    SceneSwitch,  // a scene asked for this frame replaces the active one; the frame lock is off
    Draw,         // the backend's, after Engine::step: nothing of the engine runs in it
};

inline constexpr size_t kFramePhaseCount = static_cast<size_t>(FramePhase::Draw) + 1;

// Where services share a phase, the place of each in it, in running order; work in the same place runs in
// the order it was added.
enum class PhaseOrder : uint8_t {
    Default,
    PointerEvents,    // Events: a click reaches its handler before the immediate gui opens its frame
    ImmediateGui,
    ServiceTimeouts,  // Services: the waits due this frame time out before the host's clock delivers the
    HostClock,        // answers due with them
};

}  // namespace engine
