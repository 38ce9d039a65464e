#pragma once
// Colliders: a shape in the object's local space, moved by the collider's offset and then placed in the
// world by the object's position, rotation and scale. A collider is cast against while it is shown and
// enabled, on its object's layer. Moves (the object's or an ancestor's) are seen by the next cast, a
// changed layer by the end of the frame; code that changes a collider's own fields calls refresh().
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/collision_world.h"

namespace engine {

class Physics2D;

class Collider2D : public Component {
public:
    Vec2 offset;

    // Writes the world-space shape, reusing the storage `out` already holds.
    virtual void writeWorldShape(Shape& out) const = 0;
    // Makes a change of this collider's fields count for the next cast.
    void refresh();

protected:
    void onShow() override;
    void onHide() override;
    void onDestroy() override;

private:
    friend class Physics2D;
    // What the proxy was last built from; a collider whose placement is unchanged is skipped.
    struct Placement {
        Vec3 position;
        float rotation = 0;
        Vec3 scale;
        int layer = 0;
        bool operator==(const Placement&) const = default;
    };
    ProxyId proxy_;
    Placement placed_;
    Proxy scratch_;               // refilled at every sync; swapped with the world's copy
    uint32_t hierarchyIndex_ = 0; // depth-first position among the scene's objects
    size_t listIndex_ = 0;        // position in the physics list, for constant-time removal
    size_t worldKind_ = 0;        // which kind of shape the world's copy holds
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    // The largest axis of the object's scale scales the radius, so the circle stays a circle.
    void writeWorldShape(Shape& out) const override;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};
    // The corners go through the object's placement, so a skewing parent skews the box too.
    void writeWorldShape(Shape& out) const override;
};

// Points in order around the outline, convex or concave. Fewer than three points: never hit, logged once.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vec2> points;
    void writeWorldShape(Shape& out) const override;
    void worldPoints(std::vector<Vec2>& out) const;
};

}  // namespace engine
