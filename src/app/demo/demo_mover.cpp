/*
 * Starts a routine that waits, then adds the offset to the local position, until enough steps are
 * taken.
 */
#include "app/demo/demo_mover.h"

#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace app {

void DemoMover::onStart() { startRoutine(walk()); }

engine::Routine DemoMover::walk() {
    // The count resumes from the field: moved at 3 with steps at 4 leaves one move.
    while (moved < steps) {
        co_await engine::waitSeconds(interval);
        transform().setLocalPosition(transform().localPosition() + offset);
        ++moved;
    }
}

}  // namespace app

using app::DemoMover;

ENGINE_REGISTER(DemoMover) {
    type.field("offset", &DemoMover::offset)
        .field("interval", &DemoMover::interval)
        .field("steps", &DemoMover::steps)
        .field("moved", &DemoMover::moved);
}
