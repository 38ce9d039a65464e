/*
 * Forwards a component's calls to the engine, which runs its lifecycle, routines and timed calls
 * and is reached through the owning object. A change of the enabled flag on a live, active object
 * shows or hides the component at once; otherwise only the flag changes, and the engine reads it
 * when the object is next shown.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
Engine& Component::engine() const { return owner_->engine(); }
std::string_view Component::typeName() const { return type_ ? std::string_view(type_->name) : "Component"; }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->isLive() && owner_->activeInHierarchy(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!owner_->isLive() || !owner_->activeInHierarchy()) return;
    if (on) {
        // The walk covers the whole tree, but components already shown are passed over by their
        // flags.
        engine().showTree(*owner_);
    } else if (shown_) {
        shown_ = false;
        onHide();
    }
}

RoutineHandle Component::startRoutine(Routine routine) { return engine().startRoutine(*this, std::move(routine), true); }
void Component::stopRoutine(RoutineHandle& handle) {
    if (handle) engine().stopRoutine(handle);
    handle = {};
}
void Component::stopAllRoutines() { engine().stopRoutinesOf(*this, false); }
void Component::startTask(Routine task) { engine().startRoutine(*this, std::move(task), false); }
void Component::invokeRepeating(const std::string& method, float delay, float interval) {
    engine().invokeRepeating(*this, method, delay, interval);
}
void Component::invoke(const std::string& method, float delay) { engine().invokeRepeating(*this, method, delay, -1); }
void Component::cancelInvoke(const std::string& method) { engine().cancelInvoke(*this, method); }
// The empty name matches every method of this component.
void Component::cancelInvoke() { engine().cancelInvoke(*this, {}); }

}  // namespace engine
