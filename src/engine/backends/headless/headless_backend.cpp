/*
 * Runs frames on a counted clock and draws only when a capture asks for it. Presenting a frame
 * just remembers the engine, so a capture shows that engine's state as it is at the time of the
 * capture. The canvas and its renderer are kept between captures and made again when the screen
 * size changes.
 */
#include "engine/backends/headless/headless_backend.h"

#include <cmath>

#include "engine/backends/sdl/frame_renderer.h"
#include "engine/backends/sdl/screen_capture.h"
#include "engine/backends/sdl/sdl_window.h"
#include "engine/core/engine.h"
#include "engine/base/log.h"
#include "engine/input/input.h"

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

// Defined here because the unique_ptr members need the complete types, which the header only
// forward declares.
HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::draw(Engine& engine) { shown_ = &engine; }

bool HeadlessBackend::captureScreen(const std::string& pngFile, std::string& error) {
    if (!shown_) {
        error = "no frame has been shown yet";
        return false;
    }
    const ScreenInfo& screen = shown_->service<Input>().screen();
    // Having no canvas counts as size 0 x 0, so the first capture, or one after a failed open,
    // makes one.
    const SDL_Point size = canvas_ ? canvas_->outputSize() : SDL_Point{0, 0};
    if (size.x != screen.width || size.y != screen.height) {
        // Released before the canvas is replaced, since it was built on the old canvas's renderer.
        frame_.reset();
        WindowSettings settings;
        settings.width = screen.width;
        settings.height = screen.height;
        settings.offscreen = true;
        canvas_ = SdlWindow::open(settings);
        if (!canvas_) {
            error = "cannot make an off-screen canvas (see the log)";
            return false;
        }
        frame_ = std::make_unique<FrameRenderer>(canvas_->renderer());
    }
    frame_->draw(builder_.build(*shown_, false));
    if (!saveScreenshot(canvas_->renderer(), pngFile)) {
        error = "cannot write " + pngFile + " (see the log)";
        return false;
    }
    return true;
}

}  // namespace engine
