#pragma once
// Something drawn on a canvas. Pointers hit graphics that are raycast targets; an element without any
// graphic is never hit, however large its rectangle.
#include "engine/core/component.h"
#include "engine/base/math.h"

namespace engine {

class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;

protected:
    Graphic() = default;  // placed only as an Image or a Text
};

}  // namespace engine
