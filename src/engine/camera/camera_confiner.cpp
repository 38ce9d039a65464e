/*
 * Fits the allowed region for the view centre once and reuses it, fetching the shape's world
 * points on each call and refitting only when the points, view size or shape differ or a lens
 * change was flagged. The region then clamps the centre.
 */
#include "engine/camera/camera_confiner.h"

#include "engine/core/registry.h"
#include "engine/base/log.h"
#include "engine/core/object.h"

namespace engine {

Vec2 CameraConfiner::confine(Vec2 centre, Vec2 halfView) {
    PolygonCollider2D* shape = boundingShape.get();
    if (!shape) return centre;
    shape->worldPoints(latest_);
    if (stale_ || latest_ != points_ || !(halfView == fittedHalfView_) || shape->handle() != fittedShape_) {
        // The swap keeps both buffers' storage for the next comparison.
        points_.swap(latest_);
        fittedHalfView_ = halfView;
        fittedShape_ = shape->handle();
        refit(halfView);
    }
    return engine::confine(region_, centre);
}

// Call only with boundingShape set, since the message text is built from it before the region is
// examined.
void CameraConfiner::refit(Vec2 halfView) {
    stale_ = false;
    fitView(points_, halfView, region_);
    const std::string where = "camera confiner on '" + gameObject().path() + "': bounding shape '" +
                              boundingShape->gameObject().path() + "'";
    if (!region_.usable)
        warnOnce(where + " needs at least three finite points, not all on one line; the view is not confined");
    else if (region_.concave)
        warnOnce(where + " is concave; the view is kept inside its convex hull");
}

}  // namespace engine

using engine::CameraConfiner;

ENGINE_REGISTER(CameraConfiner) { type.field("boundingShape", &CameraConfiner::boundingShape); }
