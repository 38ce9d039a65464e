#pragma once
// The bounds a content file's numbers must keep, written once. Each is far beyond what the shipped data
// uses (positions within ±610, scales from 0.007 to 10, timings up to 60 s), so a value outside is a
// typo or a damaged file, refused at load with the file, object and field.
#include <string>

namespace engine {

template <class U>
struct FieldLimits {
    U lowest;
    U highest;
    const char* what;  // completes "expected ...": "seconds from 0 to 3600"
    bool admits(U v) const { return v >= lowest && v <= highest; }  // false for NaN
};

// A transform's position on any axis, world units or interface pixels.
inline constexpr float kMaxCoordinate = 100000;
inline constexpr const char* kCoordinateRange = "coordinates within ±100000";
// A transform's scale on any axis; negative scales (mirroring) are not used by the game.
inline constexpr FieldLimits<float> kScaleLimits{0, 1000, "a scale from 0 to 1000 on each axis"};
// Every delay, interval, duration and timing a component reads.
inline constexpr FieldLimits<float> kSecondsLimits{0, 3600, "seconds from 0 to 3600"};

}  // namespace engine
