#pragma once
// Lets live flag arrays be dumped and set like any list field.
#include "engine/core/field_codec.h"
#include "game/state/SharedArray.h"

namespace engine {
template <class U>
struct FieldCodec<SharedArray<U>> {
    static void read(const Json& j, SharedArray<U>& v, LoadContext& ctx) {
        std::vector<U> items;
        FieldCodec<std::vector<U>>::read(j, items, ctx);
        SharedArray<U> out;
        for (const U& e : items) out.push_back(e);
        v = out;
    }
    static void write(const SharedArray<U>& v, Json& out) { FieldCodec<std::vector<U>>::write(v.values(), out); }
    // A copy of a live state gets arrays of its own.
    static void copy(const SharedArray<U>& from, SharedArray<U>& to, const CloneMap&) {
        SharedArray<U> out;
        for (const U& e : from) out.push_back(e);
        to = out;
    }
};
}  // namespace engine
