#pragma once
// Easing curves: map a tween's linear progress in [0, 1] to the fraction of the way travelled.
#include <cmath>

namespace engine {

enum class Ease { Linear, InSine, OutSine, OutQuad };

// What a tween uses unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

inline float applyEase(Ease ease, float t) {
    constexpr float kHalfPi = 1.57079632679489661923f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::OutQuad: return t * (2.0f - t);
    }
    return t;
}

}  // namespace engine
