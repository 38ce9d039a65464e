/*
 * Opens the session first, then hands it a backend and an engine to run under the frame limit.
 */
#include "app/headless_app.h"

#include "app/session.h"
#include "engine/backends/headless/headless_backend.h"
#include "engine/input/input.h"

namespace app {

int runHeadless(const Options& options) {
    int exitCode = 0;
    std::unique_ptr<Session> session = Session::open(options, exitCode);
    if (!session) return exitCode;
    engine::HeadlessBackend backend(options.dt);
    engine::Engine engine;
    // Set before the run, so the first frame already has this size.
    engine.service<engine::Input>().setScreen({options.size.width, options.size.height, 0});
    return session->run(backend, engine, kHeadlessFrameLimit);
}

}  // namespace app
