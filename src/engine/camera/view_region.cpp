/*
 * Turns a polygon and a view size into the region where the view's centre may lie, then moves
 * centres into it. fitView takes the convex hull, pushes each edge inward by the view's reach and
 * clips the hull against the moved edges. An axis too narrow for the view is pinned to the middle
 * of the bounding box. confine only reads the result, so one fit serves many positions.
 */
#include "engine/camera/view_region.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kEpsilon = 1e-5f;

// Positive when o, a, b turn counter-clockwise, negative when clockwise, zero when they lie on one
// line.
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a - o).cross(b - o); }

// Monotone chain; counter-clockwise, collinear points dropped.
std::vector<Vec2> convexHull(std::span<const Vec2> points) {
    std::vector<Vec2> sorted(points.begin(), points.end());
    std::sort(sorted.begin(), sorted.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vec2> hull(2 * sorted.size());
    size_t k = 0;
    for (size_t i = 0; i < sorted.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], sorted[i]) <= 0) --k;
        hull[k++] = sorted[i];
    }
    // Walks back for the upper chain; lower keeps it from popping points of the finished lower
    // chain. Needs a non-empty input, which fitView ensures.
    for (size_t i = sorted.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], sorted[i]) <= 0) --k;
        hull[k++] = sorted[i];
    }
    // The upper chain ends on the starting point again, so the last entry is dropped. Points all
    // on one line leave two, which fitView refuses.
    hull.resize(k > 0 ? k - 1 : 0);
    return hull;
}

// Accepts either winding, because only a change in the turn's sign counts; nearly straight corners
// are ignored.
bool isConvex(std::span<const Vec2> points) {
    int sign = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const float turn = cross(points[i], points[(i + 1) % points.size()], points[(i + 2) % points.size()]);
        if (std::abs(turn) <= kEpsilon) continue;
        const int s = turn > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return true;
}

// Keeps the part of a convex polygon where normal . (p - a) >= reach.
void clip(std::vector<Vec2>& polygon, Vec2 a, Vec2 normal, float reach, std::vector<Vec2>& scratch) {
    scratch.clear();
    const auto side = [&](Vec2 p) { return normal.dot(p - a) - reach; };
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        const float sp = side(p), sq = side(q);
        if (sp >= -kEpsilon) scratch.push_back(p);
        // An edge that crosses the line adds the crossing point. With sp = -1 and sq = 3 the
        // factor is -1 / -4 = 0.25, a quarter of the way from p to q.
        if ((sp < -kEpsilon && sq > kEpsilon) || (sp > kEpsilon && sq < -kEpsilon))
            scratch.push_back(p + (q - p) * (sp / (sp - sq)));
    }
    polygon.swap(scratch);
}

// The span of a convex polygon along the line where coordinate `axis` equals `at`; false when it misses.
bool spanAt(const std::vector<Vec2>& polygon, int axis, float at, float& low, float& high) {
    const auto along = [axis](Vec2 p) { return axis == 0 ? p.x : p.y; };
    const auto across = [axis](Vec2 p) { return axis == 0 ? p.y : p.x; };
    // An inverted range stands for "nothing found", so low <= high is false unless some vertex or
    // edge meets the line.
    low = std::numeric_limits<float>::infinity();
    high = -low;
    const auto take = [&](float v) {
        low = std::min(low, v);
        high = std::max(high, v);
    };
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        const float dp = along(p) - at, dq = along(q) - at;
        if (std::abs(dp) <= kEpsilon) take(across(p));
        if ((dp < -kEpsilon && dq > kEpsilon) || (dp > kEpsilon && dq < -kEpsilon))
            take(across(p) + (across(q) - across(p)) * (dp / (dp - dq)));
    }
    return low <= high;
}

}  // namespace

void fitView(std::span<const Vec2> polygon, Vec2 halfView, ViewRegion& out) {
    out = ViewRegion{};
    if (polygon.size() < 3 || !halfView.isFinite()) return;
    for (Vec2 p : polygon)
        if (!p.isFinite()) return;
    const Vec2 half(std::max(0.0f, halfView.x), std::max(0.0f, halfView.y));
    std::vector<Vec2> hull = convexHull(polygon);
    if (hull.size() < 3) return;  // every point on one line
    out.usable = true;
    out.concave = !isConvex(polygon);

    Aabb box{hull.front(), hull.front()};
    for (Vec2 p : hull) {
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
    out.centre = (box.min + box.max) * 0.5f;
    // A polygon 8 wide under a view with half width 5 is pinned, as 8 <= 10.
    out.pinX = box.max.x - box.min.x <= 2 * half.x;
    out.pinY = box.max.y - box.min.y <= 2 * half.y;
    // On a pinned axis the view cannot fit anyway; the other axis is fitted as if the view had no width there.
    const Vec2 reach(out.pinX ? 0 : half.x, out.pinY ? 0 : half.y);

    out.allowed = hull;
    std::vector<Vec2> scratch;
    for (size_t i = 0; i < hull.size() && !out.allowed.empty(); ++i) {
        const Vec2 a = hull[i], d = hull[(i + 1) % hull.size()] - a;
        // The hull runs counter-clockwise, so the left-hand normal of each edge points inside.
        // Dropped duplicates keep the length above zero.
        const Vec2 inward = Vec2(-d.y, d.x) / d.length();
        // The reach is the distance from the view's centre to its farthest corner along the
        // normal: for normal (0.6, 0.8) and half extents (5, 3) it is 3 + 2.4 = 5.4.
        clip(out.allowed, a, inward, std::abs(inward.x) * reach.x + std::abs(inward.y) * reach.y, scratch);
    }
}

ViewRegion fitView(std::span<const Vec2> polygon, Vec2 halfView) {
    ViewRegion region;
    fitView(polygon, halfView, region);
    return region;
}

Vec2 confine(const ViewRegion& region, Vec2 centre) {
    if (!region.usable || !centre.isFinite()) return centre;
    if ((region.pinX && region.pinY) || region.allowed.empty()) return region.centre;
    float low, high;
    if (region.pinX) {
        // With x fixed, the centre can only slide along one vertical line, so y is clamped to that
        // line's part inside the region.
        const bool spans = spanAt(region.allowed, 0, region.centre.x, low, high);
        return {region.centre.x, spans ? std::clamp(centre.y, low, high) : region.centre.y};
    }
    if (region.pinY) {
        const bool spans = spanAt(region.allowed, 1, region.centre.y, low, high);
        return {spans ? std::clamp(centre.x, low, high) : region.centre.x, region.centre.y};
    }
    if (pointInPolygon(region.allowed, centre)) return centre;
    return closestPointOnBoundary(region.allowed, centre);
}

}  // namespace engine
