#pragma once
// How each field type is read from a scene file, written for dumps and copied for run-time copies.
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/asset_ref.h"
#include "engine/core/event_list.h"
#include "engine/base/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace engine {

class Template;

// What the loader knows while it sets fields: where it is (for messages) and how to find objects by path.
class LoadContext {
public:
    std::string file;
    std::string objectPath;
    std::string field;
    std::function<GameObject*(std::string_view)> findObject;
    std::function<bool(std::string_view)> assetExists;
    // Set while a scene loads: templates its fields name are loaded with it, so a broken one refuses the
    // scene now instead of failing when the game first makes a copy.
    std::function<void(const std::string&)> loadTemplate;

    [[noreturn]] void fail(std::string_view expected, const Json& got) const;
    [[noreturn]] void fail(std::string_view message) const;
    // Logs a fault that does not stop the load, once, with the same file, object and field as fail().
    void warn(std::string_view message) const;
    GameObject& object(std::string_view path) const;
};

// Source-to-copy mapping of a deep copy: references into the copied tree are redirected into the copy.
class CloneMap {
public:
    void add(const Identified* from, Identified* to) { map_[from] = to; }
    template <class T>
    T* map(T* from) const {
        if (!from) return nullptr;
        auto it = map_.find(static_cast<const Identified*>(from));
        return it == map_.end() ? from : static_cast<T*>(it->second);
    }

private:
    std::unordered_map<const Identified*, Identified*> map_;
};

template <class U>
struct PlainCopy {
    static void copy(const U& from, U& to, const CloneMap&) { to = from; }
};

template <>
struct FieldCodec<bool> : PlainCopy<bool> {
    static void read(const Json& j, bool& v, LoadContext& ctx) {
        if (!j.is_boolean()) ctx.fail("true or false", j);
        v = j.get<bool>();
    }
    static Json write(bool v) { return v; }
};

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

template <class U>
struct FieldCodec<U, std::enable_if_t<std::is_integral_v<U> && !std::is_same_v<U, bool>>> : PlainCopy<U> {
    static void read(const Json& j, U& v, LoadContext& ctx) {
        if (!readWholeNumber(j, v)) ctx.fail(wholeNumberRange<U>(), j);
    }
    static Json write(U v) { return v; }
};

template <class U>
struct FieldCodec<U, std::enable_if_t<std::is_enum_v<U>>> : PlainCopy<U> {
    static void read(const Json& j, U& v, LoadContext& ctx) {
        int n = 0;
        if (!readWholeNumber(j, n)) ctx.fail(wholeNumberRange<int>() + " (enumeration)", j);
        v = static_cast<U>(n);
    }
    static Json write(U v) { return static_cast<int>(v); }
};

Json floatToJson(float v);

template <class U>
struct FieldCodec<U, std::enable_if_t<std::is_floating_point_v<U>>> : PlainCopy<U> {
    static void read(const Json& j, U& v, LoadContext& ctx) {
        if (!j.is_number()) ctx.fail("a number", j);
        v = j.get<U>();
    }
    static Json write(U v) { return floatToJson(static_cast<float>(v)); }
};

template <>
struct FieldCodec<std::string> : PlainCopy<std::string> {
    static void read(const Json& j, std::string& v, LoadContext& ctx) {
        if (!j.is_string()) ctx.fail("a string", j);
        v = j.get<std::string>();
    }
    static Json write(const std::string& v) { return v; }
};

template <>
struct FieldCodec<Vec2> : PlainCopy<Vec2> {
    static void read(const Json& j, Vec2& v, LoadContext& ctx);
    static Json write(Vec2 v) { return Json::array({floatToJson(v.x), floatToJson(v.y)}); }
};

template <>
struct FieldCodec<Vec3> : PlainCopy<Vec3> {
    static void read(const Json& j, Vec3& v, LoadContext& ctx);
    static Json write(Vec3 v) { return Json::array({floatToJson(v.x), floatToJson(v.y), floatToJson(v.z)}); }
};

template <>
struct FieldCodec<Color> : PlainCopy<Color> {
    static void read(const Json& j, Color& v, LoadContext& ctx);
    static Json write(Color v);
};

template <class U>
struct FieldCodec<std::vector<U>> {
    static void read(const Json& j, std::vector<U>& v, LoadContext& ctx) {
        if (!j.is_array()) ctx.fail("a list", j);
        std::vector<U> out(j.size());
        const std::string field = ctx.field;
        for (size_t i = 0; i < j.size(); ++i) {
            ctx.field = field + "[" + std::to_string(i) + "]";
            U item{};  // through a temporary: std::vector<bool> has no element references
            FieldCodec<U>::read(j[i], item, ctx);
            out[i] = std::move(item);
        }
        ctx.field = field;
        v = std::move(out);
    }
    static Json write(const std::vector<U>& v) {
        Json out = Json::array();
        for (const U& e : v) out.push_back(FieldCodec<U>::write(e));
        return out;
    }
    static void copy(const std::vector<U>& from, std::vector<U>& to, const CloneMap& map) {
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) {
            U item{};
            FieldCodec<U>::copy(from[i], item, map);
            to[i] = std::move(item);
        }
    }
};

template <>
struct FieldCodec<Ref<GameObject>> {
    static void read(const Json& j, Ref<GameObject>& v, LoadContext& ctx) {
        if (j.is_null()) return v.reset();
        if (!j.is_string()) ctx.fail("an object path or null", j);
        v = Ref<GameObject>(&ctx.object(j.get<std::string>()));
    }
    static Json write(const Ref<GameObject>& v) { return v ? Json(v->path()) : Json(nullptr); }
    static void copy(const Ref<GameObject>& from, Ref<GameObject>& to, const CloneMap& map) {
        to = Ref<GameObject>(map.map(from.get()));
    }
};

// A component reference is written as the path of its object; it takes that object's first such component.
template <class C>
struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static void read(const Json& j, Ref<C>& v, LoadContext& ctx) {
        if (j.is_null()) return v.reset();
        if (!j.is_string()) ctx.fail("an object path or null", j);
        GameObject& o = ctx.object(j.get<std::string>());
        C* c = o.getComponent<C>();
        if (!c) ctx.fail("object '" + j.get<std::string>() + "' has no component of the field's type");
        v = Ref<C>(c);
    }
    static Json write(const Ref<C>& v) { return v ? Json(v->gameObject().path()) : Json(nullptr); }
    static void copy(const Ref<C>& from, Ref<C>& to, const CloneMap& map) { to = Ref<C>(map.map(from.get())); }
};

template <class A>
struct FieldCodec<AssetRef<A>> : PlainCopy<AssetRef<A>> {
    static void read(const Json& j, AssetRef<A>& v, LoadContext& ctx) {
        if (j.is_null()) {
            v = AssetRef<A>();
            return;
        }
        if (!j.is_string()) ctx.fail("an asset path or null", j);
        std::string path = j.get<std::string>();
        if (ctx.assetExists && !ctx.assetExists(path)) ctx.fail("an existing asset, but '" + path + "' is missing");
        if constexpr (std::is_same_v<A, Template>) {
            if (ctx.loadTemplate) {
                try {
                    ctx.loadTemplate(path);
                } catch (const LoadError& e) {
                    ctx.fail("cannot load template '" + path + "': " + e.what());
                }
            }
        }
        v = AssetRef<A>(std::move(path));
    }
    static Json write(const AssetRef<A>& v) { return v.empty() ? Json(nullptr) : Json(v.path()); }
};

template <>
struct FieldCodec<EventList> {
    static void read(const Json& j, EventList& v, LoadContext& ctx);
    static Json write(const EventList& v);
    static void copy(const EventList& from, EventList& to, const CloneMap& map);
};

}  // namespace engine
