#pragma once
// What the event system tells interface components about pointers. A component takes part by deriving from
// the handler classes it needs, next to Component:
//   class HoverFrame : public engine::Component, public engine::PointerEnterHandler { ... };
#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace engine {

class GameObject;

// A pointer is a finger (its finger id, 0 and up) or the mouse (kMousePointer).
constexpr int kMousePointer = -1;

struct PointerEventData {
    int pointerId = kMousePointer;
    Vec2 position;       // screen pixels, origin bottom-left
    Vec2 delta;          // movement since the previous frame
    Vec2 pressPosition;  // where the pointer went down
    Ref<GameObject> hit; // the front-most element under the pointer, if any
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(const PointerEventData& e) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(const PointerEventData& e) = 0;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEventData& e) = 0;
};

// Goes to the object that took the pointer's down, wherever the pointer is released.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEventData& e) = 0;
};

// A down and an up on the same object.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEventData& e) = 0;
};

// Every frame the pointer moves while held, to the object that took its down.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(const PointerEventData& e) = 0;
};

}  // namespace engine
