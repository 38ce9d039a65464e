#pragma once
// Sleeps between frames to hold a target frame rate, so an idle stage costs almost no CPU.
#include <chrono>

namespace engine {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    explicit FramePacer(int targetFps = 60) { setTargetFps(targetFps); }
    // 0 or less: no pacing (vsync alone, or as fast as possible).
    void setTargetFps(int fps);
    int targetFps() const { return fps_; }
    // Sleeps until the next frame is due. A frame that ran long moves the schedule rather than being
    // followed by a burst of unslept frames.
    void waitForNextFrame();

private:
    int fps_ = 0;
    Clock::duration period_{};
    Clock::time_point next_{};
};

}  // namespace engine
