#pragma once
// A 2D light, added on top of the scene by the backend. A global light lights everything evenly; a point light
// fades from its object's position to nothing at `radius` world units.
#include "engine/core/component.h"
#include "engine/base/math.h"

namespace engine {

enum class LightType { Global = 0, Point = 1 };

class Light2D : public Component {
public:
    LightType lightType = LightType::Point;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float radius = 1;
};

}  // namespace engine
