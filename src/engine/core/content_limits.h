#pragma once
// The bounds a content file's numbers must keep, written once. Each is far beyond what the shipped data
// uses (positions within ±610, scales from 0.007 to 10, timings up to 60 s), so a value outside is a typo or
// a damaged file, refused at load with the file, object and field.
#include <string>
#include <string_view>

namespace engine {

struct TypeInfo;

struct FieldLimits {
    double lowest;
    double highest;
    const char* what;  // completes "expected ...": "seconds from 0 to 3600"
    bool admits(double v) const { return v >= lowest && v <= highest; }  // false for NaN
};

// A transform's position on any axis, world units or interface pixels.
inline constexpr double kMaxCoordinate = 100000;
inline constexpr const char* kCoordinateRange = "coordinates within ±100000";
// A transform's scale on any axis; the game mirrors nothing by a negative scale.
inline constexpr FieldLimits kScaleLimits{0, 1000, "a scale from 0 to 1000 on each axis"};
// Every delay, interval, duration and timing a component reads.
inline constexpr FieldLimits kSecondsLimits{0, 3600, "seconds from 0 to 3600"};

// Bounds a registered numeric field of a component type (and of the types built on it). Called where the
// type registers its fields; the loader refuses a file that sets the field outside them.
void limitField(std::string type, std::string field, FieldLimits limits);
const FieldLimits* fieldLimits(const TypeInfo& type, std::string_view field);

}  // namespace engine
