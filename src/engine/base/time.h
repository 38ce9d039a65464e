#pragma once
#include <cstdint>

namespace engine {

// The frame's clocks. Scaled values stop when the time scale is 0; unscaled and real ones never do.
struct Time {
    float deltaTime = 0;          // scaled step of this frame
    float unscaledDeltaTime = 0;  // real step of this frame
    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;      // real seconds since start, as the frame loop saw them
    double realtimeSinceStartup = 0;
    float timeScale = 1;
    uint64_t frameCount = 0;
};

}  // namespace engine
