#pragma once
// Routes pointers to interface elements, once per frame right after the input is applied (so game code in
// its step already sees this frame's clicks and "over an element" answers). Each finger is its own pointer
// (its finger id); the mouse is the pointer kMousePointer (-1) and is followed only while it is a real
// mouse, not touch 0 standing in for it.
//
// A pointer hits the front-most graphic under it that is a raycast target: screen-space canvases are in
// front of world-space ones, a higher sorting order is in front, and within a canvas later objects in the
// hierarchy are in front of earlier ones (a later sibling covers an earlier one, a child covers its parent).
// Events go to the handler components (pointer_events.h) of the hit object or, for down, up, click and
// drag, of its nearest parent that has such a handler; enter and exit go to every object that the pointer
// comes onto or leaves, the hit object and all its parents.
#include <functional>
#include <optional>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Engine;
class GameObject;

class EventSystem {
public:
    explicit EventSystem(Engine& engine);

    // True while the pointer is over an interface element, and also while a pointer that went down over
    // one is still held (a finger that lands on a panel and slides off does not become a tap or a drag).
    bool isPointerOverElement(int pointerId = kMousePointer) const;
    // The front-most element under a screen point, or nullptr.
    GameObject* elementAt(Vec2 screenPoint);
    // Every element under the point, front-most first.
    void raycast(Vec2 screenPoint, std::vector<GameObject*>& out);
    // The centre of an element under a screen-space canvas, in screen pixels (for tools that click it).
    std::optional<Vec2> screenCenterOf(const GameObject& element) const;

    // Turns a screen point into a world point; world-space canvases are hit only once it is set.
    std::function<std::optional<Vec2>(Vec2)> screenToWorld;

    void update();

private:
    struct Pointer {
        int id = kMousePointer;
        Vec2 position;
        Vec2 pressPosition;
        Ref<GameObject> hit;
        std::vector<Ref<GameObject>> hovered;  // the hit object and its parents
        Ref<GameObject> pressTarget, clickTarget, dragTarget;
        bool held = false;
        bool startedOver = false;
        bool seen = false;
    };
    struct Candidate {
        GameObject* object;
        int layer;  // 1 screen space, 0 world space
        int sortingOrder;
        size_t order;
    };

    Pointer& pointer(int id);
    void process(Pointer& p, Vec2 position, bool down, bool held, bool up, bool canceled, bool leaves);
    void hover(Pointer& p, GameObject* hit, const PointerEventData& data);
    void collect(GameObject& o, Vec2 screenPoint, size_t& order);
    Vec2 screenSize() const;

    Engine& engine_;
    std::vector<Pointer> pointers_;
    std::vector<Candidate> candidates_;
    std::vector<GameObject*> hits_;
};

}  // namespace engine
