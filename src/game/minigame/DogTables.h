#pragma once
// The mini-game's tables: how the found count speeds the run up, and what a combo is worth. The factors are
// single-precision constants on purpose: the points of a tap are the float product truncated, and 1.8f, 3.88f
// and the like round differently from their decimal values.
#include <array>

namespace dogtables {

// Faster spawns, more dogs on screen and shorter show times as more dogs are found.
struct SpeedBand {
    int lastDogNum;  // the band holds found counts up to this one
    float factor;    // of the base interval and of the base show time
    int extraDogs;   // added to the base count of dogs on screen
};
inline constexpr std::array<SpeedBand, 5> kSpeedBands{{{10, 1.0f, 0},
                                                        {30, 0.8f, 2},
                                                        {55, 0.7f, 4},
                                                        {90, 0.6f, 6},
                                                        {2147483647, 0.5f, 8}}};

// Found counts of 0 and below belong to the first band.
constexpr const SpeedBand& speedBand(int getDogNum) {
    for (const SpeedBand& b : kSpeedBands)
        if (getDogNum <= b.lastDogNum) return b;
    return kSpeedBands.back();
}

enum class DogKind { Normal, Gold, Metal };

struct ComboBand {
    int lastCombo;
    const char* word;
    float hitScale;  // the first band scales by the combo label's own scale instead
    std::array<float, 3> multiplier;       // normal, gold, metal
    std::array<float, 3> partyMultiplier;  // the same in party time
};
inline constexpr std::array<ComboBand, 6> kComboBands{{
    {10, "Cuddle", 0.75f, {1.0f, 1.5f, 3.0f}, {1.0f, 3.0f, 6.0f}},
    {20, "Bouncy", 0.8f, {1.25f, 2.0f, 3.5f}, {1.25f, 4.0f, 7.0f}},
    {30, "Adorable!", 0.85f, {1.5f, 2.75f, 4.25f}, {1.5f, 5.5f, 8.5f}},
    {40, "Snuggle!", 0.9f, {1.8f, 3.88f, 5.38f}, {1.8f, 7.75f, 10.75f}},
    {50, "SSquee!!", 0.95f, {2.2f, 5.38f, 6.88f}, {2.2f, 10.75f, 13.75f}},
    {2147483647, "SSSuper<br>Fluffy!!!", 1.0f, {3.0f, 7.5f, 9.0f}, {3.0f, 15.0f, 18.0f}},
}};

constexpr const ComboBand& comboBand(int combo) {
    for (const ComboBand& b : kComboBands)
        if (combo <= b.lastCombo) return b;
    return kComboBands.back();
}

// The base converted to float, times the float multiplier, truncated toward zero.
constexpr int dogPoints(int base, const ComboBand& band, DogKind kind, bool party) {
    const auto& row = party ? band.partyMultiplier : band.multiplier;
    return static_cast<int>(static_cast<float>(base) * row[static_cast<size_t>(kind)]);
}

}  // namespace dogtables
