#pragma once
// Where the centre of an axis-aligned view may go so that the whole view stays inside a polygon. Worked
// out once per polygon and view size (the costly part) and then applied to every frame's position.
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/physics/geometry.h"

namespace engine {

struct ViewRegion {
    bool usable = false;  // false: a refused polygon, positions pass unchanged
    bool concave = false; // the view was fitted into the polygon's convex hull
    // An axis on which the polygon is no larger than the view is pinned to the polygon's centre.
    bool pinX = false, pinY = false;
    Vec2 centre;                 // of the polygon's bounding box
    std::vector<Vec2> allowed;   // convex, counter-clockwise; empty when no position fits
};

ViewRegion fitView(std::span<const Vec2> polygon, Vec2 halfView);
void fitView(std::span<const Vec2> polygon, Vec2 halfView, ViewRegion& out);
// The nearest allowed centre to `centre`.
Vec2 confine(const ViewRegion& region, Vec2 centre);

}  // namespace engine
