#include "engine/backends/headless/headless_backend.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {

HeadlessBackend::HeadlessBackend(double frameStep) : step_(frameStep) {
    if (!(std::isfinite(step_) && step_ > 0)) {
        log().warn("headless frame step {} is not a positive number; using {}", step_, kDefaultStep);
        step_ = kDefaultStep;
    }
}

// Touches and keys come only from scripts, which talk to the input model directly.
void HeadlessBackend::pollInput(Engine&) {}

double HeadlessBackend::nextFrameStep() {
    // Counting frames instead of summing steps keeps the clock free of rounding drift over long runs.
    ++frames_;
    clock_ = static_cast<double>(frames_) * step_;
    return step_;
}

void HeadlessBackend::present(Engine&) {}

bool HeadlessBackend::captureScreen(const std::string&, std::string& error) {
    error = "screenshot is not available yet: the headless backend does not draw until rendering is built";
    return false;
}

}  // namespace engine
