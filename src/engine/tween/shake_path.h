#pragma once
// The path of a shake: offsets from the property's starting value, visited one after the other in
// equal slices of the shake's progress. The last offset is zero, so a shake ends where it started.
#include <random>
#include <vector>

#include "engine/base/math.h"

namespace engine {

enum class ShakeDirections {
    FullyRandom,  // each swing turns away from the previous one by up to `randomness` degrees
    Harmonic,     // swings go back and forth along one axis, each tilted by up to `randomness` degrees
};

struct ShakeSettings {
    float duration = 1;
    Vec3 strength{1, 1, 1};  // largest offset per axis
    int vibrato = 10;        // swings per second
    float randomness = 90;   // degrees, 0 to 180
    bool snapping = false;   // write whole numbers while shaking
    bool fadeOut = true;     // swings shrink towards the end
    ShakeDirections directions = ShakeDirections::FullyRandom;
};

inline constexpr int kMaxShakePoints = 1000;

// How many offsets a shake visits: at least two (one swing out, one back), at most kMaxShakePoints.
int shakePointCount(const ShakeSettings& settings);

// Replaces `points` with the shake's offsets; keeps its capacity so pooled tweens do not reallocate.
void makeShakePath(const ShakeSettings& settings, std::mt19937& random, std::vector<Vec3>& points);

// The offset at `progress` in [0, 1], moving in a straight line between consecutive offsets.
Vec3 sampleShakePath(const std::vector<Vec3>& points, float progress);

}  // namespace engine
