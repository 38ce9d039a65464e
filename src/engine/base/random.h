#pragma once
#include <cstdint>
#include <random>

namespace engine {

// Seedable so that scripted runs replay exactly.
class Random {
public:
    explicit Random(uint32_t seed = 12345) : gen_(seed) {}
    void seed(uint32_t s) { gen_.seed(s); }
    // A float in [min, max] (either order).
    float range(float min, float max) {
        if (max < min) std::swap(min, max);
        return std::uniform_real_distribution<float>(min, max)(gen_);
    }
    // An integer in [0, n); 0 when n <= 0.
    int below(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(gen_); }
    // An integer in [min, max); min when the range is empty.
    int range(int min, int max) { return max <= min ? min : min + below(max - min); }
    std::mt19937& generator() { return gen_; }

private:
    std::mt19937 gen_;
};

}  // namespace engine
