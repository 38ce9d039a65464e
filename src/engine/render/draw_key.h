#pragma once
// The drawing order of one object as a value: a larger key is drawn later, on top. It orders objects exactly as
// the draw list orders their sprites: sortingOrder of the object's sprite renderer (its own, else the nearest
// ancestor's; no renderer at all sorts below every drawn order), then hierarchy order. Hierarchy deeper than
// kMaxDepth levels compares as its ancestor at that depth. Computing a key allocates nothing.
#include <array>
#include <climits>
#include <compare>
#include <cstdint>

namespace engine {

class GameObject;

struct DrawKey {
    static constexpr int kMaxDepth = 15;
    static constexpr int kNotDrawn = INT_MIN;
    int sortingOrder = kNotDrawn;
    // Scene (0 active, 1 persistent), then the sibling index at each level from the root down.
    std::array<uint32_t, kMaxDepth + 1> path{};
    uint8_t length = 0;

    std::strong_ordering operator<=>(const DrawKey& o) const;
    bool operator==(const DrawKey& o) const { return (*this <=> o) == 0; }
};

// An object outside any scene (a template's prototype) gets the lowest key.
DrawKey drawKey(const GameObject& object);

}  // namespace engine
