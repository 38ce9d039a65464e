#pragma once
// Owns the frame loop: one frame is the backend's input, the engine's step at the backend's real step, and
// the backend's draw. Nothing else calls Engine::step in the app.
#include <cstdint>

#include "engine/core/engine.h"
#include "engine/platform/backend.h"

namespace app {

class Runner {
public:
    Runner(engine::Backend& backend, engine::Engine& engine);

    void frame();
    // Runs frames until quit is asked or `frameLimit` frames have run; returns the frames run.
    uint64_t runUntilQuit(uint64_t frameLimit);

    // The backend's real-time clock, which scripts wait on.
    double clock() const { return backend_.realTime(); }
    bool quitRequested() const { return backend_.quitRequested(); }
    engine::Backend& backend() { return backend_; }
    engine::Engine& engine() { return engine_; }

private:
    engine::Backend& backend_;
    engine::Engine& engine_;
};

}  // namespace app
