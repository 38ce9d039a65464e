#pragma once
// Keeps the view of the virtual camera on the same object inside a polygon collider's outline. The fit
// is worked out again whenever the polygon, the lens or the screen's shape changes.
#include <vector>

#include "engine/camera/view_region.h"
#include "engine/core/component.h"
#include "engine/physics/collider_2d.h"

namespace engine {

class CameraConfiner : public Component {
public:
    Ref<PolygonCollider2D> boundingShape;

    // The lens was changed: fit again before the next position, whatever the checks above found.
    void lensChanged() { stale_ = true; }
    // The nearest centre that keeps a view of these half extents inside the shape; without a shape, or
    // with a refused one, the centre passes unchanged.
    Vec2 confine(Vec2 centre, Vec2 halfView);

private:
    void refit(Vec2 halfView);

    ViewRegion region_;
    std::vector<Vec2> points_;
    std::vector<Vec2> latest_;
    Vec2 fittedHalfView_;
    Handle fittedShape_;
    bool stale_ = true;
};

}  // namespace engine
