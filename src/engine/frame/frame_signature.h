#pragma once
// A fingerprint of one frame's drawing: frameSignature feeds it every draw request's fields.
// Two equal fingerprints mean the same picture, so an unchanged frame need not
// be drawn and shown again (most of an idle stage's cost in software rendering).
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/base/math.h"

namespace engine {

class FrameSignature {
public:
    void reset() { hash_ = kOffset; }
    uint64_t value() const { return hash_; }

    void add(std::string_view bytes) {
        for (unsigned char c : bytes) hash_ = (hash_ ^ c) * kPrime;
    }
    void add(const void* pointer) { addBits(reinterpret_cast<uintptr_t>(pointer)); }
    void add(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        addBits(bits);
    }
    void add(int v) { addBits(static_cast<uint32_t>(v)); }
    void add(bool v) { addBits(v ? 1u : 0u); }
    void add(Color c) {
        add(c.r);
        add(c.g);
        add(c.b);
        add(c.a);
    }
    template <class... T>
    void addAll(const T&... values) {
        (add(values), ...);
    }
    // Field by field, never a whole struct: padding bytes hold no defined value.
    template <class U>
    void addBits(U bits) {
        for (size_t i = 0; i < sizeof(U); ++i) hash_ = (hash_ ^ ((bits >> (8 * i)) & 0xFF)) * kPrime;
    }

private:
    static constexpr uint64_t kOffset = 1469598103934665603ull;  // FNV-1a
    static constexpr uint64_t kPrime = 1099511628211ull;
    uint64_t hash_ = kOffset;
};

}  // namespace engine
