#pragma once
// The process clocks the desktop benchmarks read, shared with the backend's start-up timeline.
#include "engine/backends/sdl/process_clock.h"

namespace bench {
using engine::cpuSeconds;
using engine::secondsSinceProcessStart;
}  // namespace bench
