#include "app/runner.h"

namespace app {

void Runner::frame() {
    backend_.pollInput(engine_);
    engine_.step(backend_.nextFrameStep());
    backend_.present(engine_);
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
