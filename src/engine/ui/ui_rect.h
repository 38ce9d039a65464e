#pragma once
// An axis-aligned rectangle of the interface, by its lower and upper corners.
#include "engine/base/math.h"

namespace engine {

struct UiRect {
    Vec2 min;
    Vec2 max;
    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 center() const { return (min + max) * 0.5f; }
    // Half-open, [min, max): a point on the edge two neighbours share is inside exactly one of them.
    constexpr bool contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    constexpr bool operator==(const UiRect&) const = default;
};

}  // namespace engine
