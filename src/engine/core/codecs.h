#pragma once
// For the few sources that read or write a document by hand with the field codecs (field_codec.h): the
// JSON library and the helpers that need it.
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "engine/base/json_text.h"
#include "engine/core/field_codec.h"
#include "engine/core/registry.h"

namespace engine {

// A whole number that fits U; false for anything else (get<U> alone would wrap 4294967297 to 1).
template <class U>
bool readWholeNumber(const Json& j, U& out) {
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (!std::in_range<U>(v)) return false;
        out = static_cast<U>(v);
        return true;
    }
    if (!j.is_number_integer()) return false;
    const auto v = j.get<std::int64_t>();
    if (!std::in_range<U>(v)) return false;
    out = static_cast<U>(v);
    return true;
}

template <class U>
std::string wholeNumberRange() {
    return "a whole number from " + std::to_string(std::numeric_limits<U>::min()) + " to " +
           std::to_string(std::numeric_limits<U>::max());
}

Json floatToJson(float v);

// A value as its codec writes it.
template <class U>
Json toJson(const U& v) {
    Json out;
    FieldCodec<U>::write(v, out);
    return out;
}

}  // namespace engine
