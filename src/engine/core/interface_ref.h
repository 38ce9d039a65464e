#pragma once
// A weak reference to a component by what it does: the first component of an object that implements I,
// a class of its own that need not be a component. A lower layer holds a part of a higher one this way
// without naming its type. Scene data writes it as the object's path, like a component reference.
#include <string>

#include "engine/base/handle.h"
#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/object.h"

namespace engine {

template <class I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    // Empty unless `c` implements I.
    explicit InterfaceRef(Component* c) : component_(dynamic_cast<I*>(c) ? c : nullptr) {}
    // The first component of `object` that implements I; empty when none does.
    static InterfaceRef firstOn(const GameObject& object) {
        for (const auto& c : object.components())
            if (dynamic_cast<I*>(c.get())) return InterfaceRef(c.get());
        return {};
    }

    I* get() const {
        Component* c = component_.get();
        return c ? dynamic_cast<I*>(c) : nullptr;
    }
    // Refused when empty, as Ref's is.
    I* operator->() const {
        if (I* target = get()) return target;
        missingTarget("an InterfaceRef read through -> while empty (test it first)");
    }
    explicit operator bool() const { return get() != nullptr; }
    Component* component() const { return component_.get(); }

private:
    Ref<Component> component_;
};

template <class I>
struct FieldCodec<InterfaceRef<I>> {
    static void read(const Json& j, InterfaceRef<I>& v, LoadContext& ctx) {
        std::string path;
        if (!readPathOrNull(j, ctx, "an object path or null", path)) return void(v = {});
        v = InterfaceRef<I>::firstOn(ctx.object(path));
        if (!v) ctx.fail("object '" + path + "' has no component that does what the field asks");
    }
    static void write(const InterfaceRef<I>& v, Json& out) {
        const std::string path = v ? v.component()->gameObject().path() : std::string();
        writePathOrNull(out, v ? &path : nullptr);
    }
    static void copy(const InterfaceRef<I>& from, InterfaceRef<I>& to, const CloneMap& map) {
        to = InterfaceRef<I>(map.map(from.component()));
    }
};

}  // namespace engine
