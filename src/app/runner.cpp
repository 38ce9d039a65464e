/*
 * Drives the engine against a backend one frame at a time: input, step, drawing, then the requests
 * the game has made. A quit request goes to the backend, whose flag the loop tests before each
 * frame, so the frame that asked still finishes.
 */
#include "app/runner.h"

#include <filesystem>

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/core_services.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/storage_error.h"

namespace app {

Runner::Runner(engine::Backend& backend, engine::Engine& engine) : backend_(backend), engine_(engine) {
    // Done before the first frame, which asks the engine for the Application service.
    engine::makeCoreServices(engine_);
}

void Runner::frame() {
    backend_.pollInput(engine_);
    engine_.step(backend_.nextFrameStep());
    backend_.draw(engine_);
    auto& application = engine_.service<engine::Application>();
    // Passed on before the screenshot part, which can return early.
    if (application.quitRequested()) backend_.requestQuit();
    if (std::string file = application.takeScreenshotRequest(); !file.empty()) {
        std::string error;
        // The game names a bare file ("sc.png"): it belongs in the data folder, not wherever the run started.
        if (std::filesystem::path(file).is_relative()) {
            // Finding the data folder can throw; caught here, it costs the screenshot and not the
            // run.
            try {
                file = (engine::dataFolder() / file).string();
            } catch (const engine::StorageError& e) {
                engine::log().warn("screenshot {} not written: {}", file, e.what());
                return;
            }
        }
        if (backend_.captureScreen(file, error))
            engine::log().info("screenshot written to {}", file);
        else
            engine::log().warn("screenshot {} not written: {}", file, error);
    }
}

uint64_t Runner::runUntilQuit(uint64_t frameLimit) {
    uint64_t n = 0;
    while (n < frameLimit && !backend_.quitRequested()) {
        frame();
        ++n;
    }
    return n;
}

}  // namespace app
