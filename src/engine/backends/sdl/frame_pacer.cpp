/*
 * Sleeps to a deadline that moves on by one period, so time spent drawing shortens the sleep.
 */
#include "engine/backends/sdl/frame_pacer.h"

#include <thread>

namespace engine {

void FramePacer::setTargetFps(int fps) {
    fps_ = fps > 0 ? fps : 0;
    period_ = fps_ ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps_))
                   : Clock::duration{};
    // Unset, so the next wait starts a new schedule without sleeping.
    next_ = {};
}

void FramePacer::waitForNextFrame() {
    if (!fps_) return;
    Clock::time_point now = Clock::now();
    // A frame late by up to one period keeps the schedule: sleep_until returns at once.
    if (next_ == Clock::time_point{} || now > next_ + period_) {
        next_ = now + period_;
        return;
    }
    std::this_thread::sleep_until(next_);
    next_ += period_;
}

}  // namespace engine
