#include "app/runner.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"

namespace app {

void Runner::frame() {
    backend_.pollInput(engine_);
    engine_.step(backend_.nextFrameStep());
    backend_.present(engine_);
    auto& application = engine_.service<engine::Application>();
    if (application.quitRequested()) backend_.requestQuit();
    if (std::string file = application.takeScreenshotRequest(); !file.empty()) {
        std::string error;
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
