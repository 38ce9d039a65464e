#pragma once
// No window: every frame is the same fixed step, and the real-time clock is virtual and moves only with the
// frames. A run is deterministic, and a script's long real-time wait costs only the frames it spans.
#include "engine/platform/backend.h"

namespace engine {

class HeadlessBackend : public Backend {
public:
    static constexpr double kDefaultStep = 1.0 / 60.0;
    // A step that is not a positive finite number falls back to the default, with a log line.
    explicit HeadlessBackend(double frameStep = kDefaultStep);

    double frameStep() const { return step_; }

    void pollInput(Engine& engine) override;
    double nextFrameStep() override;
    double realTime() const override { return clock_; }
    void present(Engine& engine) override;
    bool quitRequested() const override { return quit_; }
    void requestQuit() override { quit_ = true; }
    bool captureScreen(const std::string& pngFile, std::string& error) override;

private:
    double step_;
    double clock_ = 0;
    long long frames_ = 0;
    bool quit_ = false;
};

}  // namespace engine
