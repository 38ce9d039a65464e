#pragma once
// How a picture is laid on its rectangle: turned, mirrored, tinted, partly shown (bars, round timers),
// and blended with what lies under it.
#include "engine/base/math.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial };
enum class BlendMode { Alpha, Additive, Multiply };

struct QuadStyle {
    float rotationDegrees = 0;  // clockwise on screen, about the rectangle's centre
    bool flipX = false;
    bool flipY = false;
    Color tint{1, 1, 1, 1};  // multiplies the picture; alpha is opacity
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;  // 0..1, clamped
    // Horizontal fills grow from the left, vertical from the bottom, radial clockwise from the top;
    // reversed: from the right, from the top, counter-clockwise.
    bool fillReversed = false;
    BlendMode blend = BlendMode::Alpha;
};

}  // namespace engine
