/*
 * Builds a shake as a list of offsets that swing from side to side and end at zero, then samples
 * it by progress. Each point gets an equal share of the time, and the path starts from an implied
 * zero that is not stored.
 */
#include "engine/tween/shake_path.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

Vec3 randomUnitVector(std::mt19937& random) {
    std::uniform_real_distribution<float> height(-1.0f, 1.0f), turn(0.0f, kTwoPi);
    // A uniform height with a uniform turn spreads directions evenly over the sphere.
    const float z = height(random);
    const float around = turn(random);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(around), r * std::sin(around), z};
}

// Tilts the unit vector `d` by a random angle of up to `maxDegrees`, towards a random side.
Vec3 tilt(Vec3 d, float maxDegrees, std::mt19937& random) {
    std::uniform_real_distribution<float> angle(0.0f, maxDegrees * kDegToRad), side(0.0f, kTwoPi);
    const float by = angle(random);
    const float towards = side(random);
    // The helper must not be nearly parallel to the vector, or the cross product would shrink
    // towards zero and the division would blow up.
    const Vec3 helper = std::fabs(d.x) < 0.9f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    const Vec3 u = cross(d, helper) / cross(d, helper).length();
    // Already of unit length, since both factors are perpendicular unit vectors.
    const Vec3 v = cross(d, u);
    const Vec3 w = u * std::cos(towards) + v * std::sin(towards);
    return d * std::cos(by) + w * std::sin(by);
}

}  // namespace

int shakePointCount(const ShakeSettings& settings) {
    const double swings = std::round(double(settings.vibrato) * double(settings.duration));
    // Vibrato 10 over a duration of 0.5 gives 5 points. The minimum of 2 keeps count - 1 above
    // zero for the fade's division.
    return static_cast<int>(std::clamp(swings, 2.0, double(kMaxShakePoints)));
}

void makeShakePath(const ShakeSettings& settings, std::mt19937& random, std::vector<Vec3>& points) {
    const int count = shakePointCount(settings);
    points.clear();
    const Vec3 axis = randomUnitVector(random);
    Vec3 direction = axis;
    for (int i = 0; i < count - 1; ++i) {
        if (settings.directions == ShakeDirections::Harmonic) {
            // Harmonic swings alternate around one fixed axis, so the random tilts do not add up;
            // otherwise each swing reverses the previous one and the direction drifts.
            direction = tilt(i % 2 == 0 ? axis : -axis, settings.randomness, random);
        } else if (i > 0) {
            direction = tilt(-direction, settings.randomness, random);
        }
        // With 5 points the sizes are 1, 0.75, 0.5 and 0.25, before the closing zero.
        const float size = settings.fadeOut ? 1.0f - float(i) / float(count - 1) : 1.0f;
        points.push_back(direction.scaled(settings.strength) * size);
    }
    points.push_back(Vec3{});
}

Vec3 sampleShakePath(const std::vector<Vec3>& points, float progress) {
    if (points.empty()) return {};
    const int count = static_cast<int>(points.size());
    const float along = clamp01(progress) * float(count);
    // With 5 points, progress 0.5 gives 2.5: halfway from points[1] to points[2]. Progress 1 gives
    // 5, which the limit holds to slice 4 with a fraction of 1, exactly the last point.
    const int slice = std::min(count - 1, static_cast<int>(along));
    const Vec3 from = slice == 0 ? Vec3{} : points[slice - 1];
    return lerp(from, points[slice], along - float(slice));
}

}  // namespace engine
