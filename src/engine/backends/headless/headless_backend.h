#pragma once
// No window: every frame is the same fixed step, and the real-time clock is virtual and moves only with the
// frames. A run is deterministic, and a script's long real-time wait costs only the frames it spans.
// Nothing is drawn until a screenshot is asked for: then the last presented state is drawn off-screen with
// the desktop's software renderer, the same pixels a window drawing in software shows.
#include <memory>

#include "engine/frame/frame_builder.h"
#include "engine/platform/backend.h"

namespace engine {

class FrameRenderer;
class SdlWindow;

class HeadlessBackend : public Backend {
public:
    static constexpr double kDefaultStep = 1.0 / 60.0;
    // A step that is not a positive finite number falls back to the default, with a log line.
    explicit HeadlessBackend(double frameStep = kDefaultStep);
    ~HeadlessBackend() override;

    double frameStep() const { return step_; }

    void pollInput(Engine& engine) override;
    double nextFrameStep() override;
    double realTime() const override { return clock_; }
    void draw(Engine& engine) override;
    bool quitRequested() const override { return quit_; }
    void requestQuit() override { quit_ = true; }
    bool captureScreen(const std::string& pngFile, std::string& error) override;

    // Whether an off-screen canvas has been made (by a screenshot).
    bool hasCanvas() const { return bool(canvas_); }

private:
    double step_;
    double clock_ = 0;
    long long frames_ = 0;
    bool quit_ = false;
    Engine* shown_ = nullptr;  // whose state the last present showed; it outlives every capture
    std::unique_ptr<SdlWindow> canvas_;
    FrameBuilder builder_;
    std::unique_ptr<FrameRenderer> frame_;
};

}  // namespace engine
