#pragma once
// What a backend needs to draw the world's sprites, back to front: the shown sprite renderers of the active
// and the persistent scene, sorted by sortingOrder and then by hierarchy order (depth first, parents before
// their children, file order among siblings; the active scene before the persistent one). The list is reused
// from frame to frame, so collecting allocates only when it grows.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Engine;
class GameObject;
class Scene;
class Sprite;
class SpriteRenderer;

struct DrawItem {
    const SpriteRenderer* renderer = nullptr;  // valid until the next frame step
    const Sprite* sprite = nullptr;
    // World corners of the picture, centred on its object: bottom-left, bottom-right, top-right, top-left.
    // Flipping does not move them; the backend mirrors the picture inside them.
    std::array<Vec2, 4> corners;
    Color color;
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
    uint32_t hierarchyOrder = 0;
};

class DrawList {
public:
    void collect(Engine& engine);
    // The sprites of these scenes, live or not, in this order.
    void collect(std::initializer_list<const Scene*> scenes);
    const std::vector<DrawItem>& items() const { return items_; }

private:
    void visit(const GameObject& object);
    std::vector<DrawItem> items_;
    uint32_t next_ = 0;
};

}  // namespace engine
