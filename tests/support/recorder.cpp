/*
 * Keeps the one journal that all recorders write to and registers the three recorder types with
 * the engine.
 */
#include "support/recorder.h"

#include "engine/core/engine.h"
#include "engine/core/registry.h"

namespace testing_support {
std::vector<std::string>& journal() {
    // Built on first use and never emptied here; a test that needs a clean journal clears it.
    static std::vector<std::string> j;
    return j;
}

void PersistentRecorder::onWake() {
    // The base call comes first, so "wake" is in the journal before the object is marked
    // persistent.
    Recorder::onWake();
    engine().markPersistent(gameObject());
}
}  // namespace testing_support

using testing_support::EarlyRecorder;
using testing_support::PersistentRecorder;
using testing_support::Recorder;

ENGINE_REGISTER(Recorder) {
    type.field("label", &Recorder::label)
        .field("other", &Recorder::other)
        .field("peer", &Recorder::peer)
        .field("calls", &Recorder::calls)
        .field("spawn", &Recorder::spawn)
        .method("Ping", &Recorder::Ping)
        .method("Add", &Recorder::Add);
}

ENGINE_REGISTER(EarlyRecorder) { type.base<Recorder>().startOrder(-10); }

ENGINE_REGISTER(PersistentRecorder) { type.base<Recorder>(); }
