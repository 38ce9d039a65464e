#pragma once
// How each field type is read from a scene file, written for dumps and copied for run-time copies.
//
// Registering a component instantiates these for its fields, so this header only names the document type:
// every look inside a document goes through the functions declared here and defined in codecs.cpp. A source
// that reads a document by hand includes codecs.h, which brings the JSON library.
#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/asset_ref.h"
#include "engine/base/math.h"
#include "engine/core/event_list.h"
#include "engine/core/object.h"

namespace engine {

using Json = nlohmann::ordered_json;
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

// The document primitives the codecs below are made of (codecs.cpp).
// A whole number in lo..hi, else the load fails naming the range (and `kind`, e.g. " (enumeration)").
std::int64_t readSigned(const Json& j, LoadContext& ctx, std::int64_t lo, std::int64_t hi,
                        std::string_view kind = {});
std::uint64_t readUnsigned(const Json& j, LoadContext& ctx, std::uint64_t hi);
double readNumber(const Json& j, LoadContext& ctx);
// False for null; fails for anything but a string (`expected` names what was wanted).
bool readPathOrNull(const Json& j, LoadContext& ctx, std::string_view expected, std::string& path);
size_t readListSize(const Json& j, LoadContext& ctx);
const Json& listItem(const Json& list, size_t i);
void writeSigned(Json& out, std::int64_t v);
void writeUnsigned(Json& out, std::uint64_t v);
void writeFloat(Json& out, float v);  // shortest decimal; null for a value that is not finite
void writePathOrNull(Json& out, const std::string* path);
void writeEmptyList(Json& out);
Json& appendListItem(Json& list);
// Loads the named template now; a broken one fails the load naming it.
void loadTemplateOrFail(const std::string& path, LoadContext& ctx);

template <class U, class = void>
struct FieldCodec;

template <class U>
struct PlainCopy {
    static void copy(const U& from, U& to, const CloneMap&) { to = from; }
};

template <>
struct FieldCodec<bool> : PlainCopy<bool> {
    static void read(const Json& j, bool& v, LoadContext& ctx);
    static void write(bool v, Json& out);
};

template <class U>
struct FieldCodec<U, std::enable_if_t<std::is_integral_v<U> && !std::is_same_v<U, bool>>> : PlainCopy<U> {
    static void read(const Json& j, U& v, LoadContext& ctx) {
        using L = std::numeric_limits<U>;
        if constexpr (std::is_signed_v<U>)
            v = static_cast<U>(readSigned(j, ctx, L::min(), L::max()));
        else
            v = static_cast<U>(readUnsigned(j, ctx, L::max()));
    }
    static void write(U v, Json& out) {
        if constexpr (std::is_signed_v<U>)
            writeSigned(out, v);
        else
            writeUnsigned(out, v);
    }
};

template <class U>
struct FieldCodec<U, std::enable_if_t<std::is_enum_v<U>>> : PlainCopy<U> {
    static void read(const Json& j, U& v, LoadContext& ctx) {
        using L = std::numeric_limits<int>;
        v = static_cast<U>(readSigned(j, ctx, L::min(), L::max(), " (enumeration)"));
    }
    static void write(U v, Json& out) { writeSigned(out, static_cast<int>(v)); }
};

template <class U>
struct FieldCodec<U, std::enable_if_t<std::is_floating_point_v<U>>> : PlainCopy<U> {
    static void read(const Json& j, U& v, LoadContext& ctx) { v = static_cast<U>(readNumber(j, ctx)); }
    static void write(U v, Json& out) { writeFloat(out, static_cast<float>(v)); }
};

template <>
struct FieldCodec<std::string> : PlainCopy<std::string> {
    static void read(const Json& j, std::string& v, LoadContext& ctx);
    static void write(const std::string& v, Json& out);
};

template <>
struct FieldCodec<Vec2> : PlainCopy<Vec2> {
    static void read(const Json& j, Vec2& v, LoadContext& ctx);
    static void write(Vec2 v, Json& out);
};

template <>
struct FieldCodec<Vec3> : PlainCopy<Vec3> {
    static void read(const Json& j, Vec3& v, LoadContext& ctx);
    static void write(Vec3 v, Json& out);
};

template <>
struct FieldCodec<Color> : PlainCopy<Color> {
    static void read(const Json& j, Color& v, LoadContext& ctx);
    static void write(Color v, Json& out);
};

template <class U>
struct FieldCodec<std::vector<U>> {
    static void read(const Json& j, std::vector<U>& v, LoadContext& ctx) {
        const size_t n = readListSize(j, ctx);
        std::vector<U> out(n);
        const std::string field = ctx.field;
        for (size_t i = 0; i < n; ++i) {
            ctx.field = field + "[" + std::to_string(i) + "]";
            U item{};  // through a temporary: std::vector<bool> has no element references
            FieldCodec<U>::read(listItem(j, i), item, ctx);
            out[i] = std::move(item);
        }
        ctx.field = field;
        v = std::move(out);
    }
    static void write(const std::vector<U>& v, Json& out) {
        writeEmptyList(out);
        for (const U& e : v) FieldCodec<U>::write(e, appendListItem(out));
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
        std::string path;
        if (!readPathOrNull(j, ctx, "an object path or null", path)) return v.reset();
        v = Ref<GameObject>(&ctx.object(path));
    }
    static void write(const Ref<GameObject>& v, Json& out) {
        const std::string path = v ? v->path() : std::string();
        writePathOrNull(out, v ? &path : nullptr);
    }
    static void copy(const Ref<GameObject>& from, Ref<GameObject>& to, const CloneMap& map) {
        to = Ref<GameObject>(map.map(from.get()));
    }
};

// A component reference is written as the path of its object; it takes that object's first such component.
template <class C>
struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static void read(const Json& j, Ref<C>& v, LoadContext& ctx) {
        std::string path;
        if (!readPathOrNull(j, ctx, "an object path or null", path)) return v.reset();
        C* c = ctx.object(path).template getComponent<C>();
        if (!c) ctx.fail("object '" + path + "' has no component of the field's type");
        v = Ref<C>(c);
    }
    static void write(const Ref<C>& v, Json& out) {
        const std::string path = v ? v->gameObject().path() : std::string();
        writePathOrNull(out, v ? &path : nullptr);
    }
    static void copy(const Ref<C>& from, Ref<C>& to, const CloneMap& map) { to = Ref<C>(map.map(from.get())); }
};

template <class A>
struct FieldCodec<AssetRef<A>> : PlainCopy<AssetRef<A>> {
    static void read(const Json& j, AssetRef<A>& v, LoadContext& ctx) {
        std::string path;
        if (!readPathOrNull(j, ctx, "an asset path or null", path)) {
            v = AssetRef<A>();
            return;
        }
        if (ctx.assetExists && !ctx.assetExists(path)) ctx.fail("an existing asset, but '" + path + "' is missing");
        if constexpr (std::is_same_v<A, Template>) {
            if (ctx.loadTemplate) loadTemplateOrFail(path, ctx);
        }
        v = AssetRef<A>(std::move(path));
    }
    static void write(const AssetRef<A>& v, Json& out) { writePathOrNull(out, v.empty() ? nullptr : &v.path()); }
};

// For assets whose absence must not stop a scene from loading (pictures, sounds): a path to a missing file
// is kept and logged once at load with the file, object and field; the component that uses it shows or
// plays nothing for it.
template <class A>
struct LenientAssetCodec : PlainCopy<AssetRef<A>> {
    static void read(const Json& j, AssetRef<A>& v, LoadContext& ctx) {
        std::string path;
        if (!readPathOrNull(j, ctx, "an asset path or null", path)) {
            v = AssetRef<A>();
            return;
        }
        v = AssetRef<A>(std::move(path));
        if (ctx.assetExists && !ctx.assetExists(v.path()))
            ctx.warn("'" + v.path() + "' is missing; nothing is shown or played for it");
    }
    static void write(const AssetRef<A>& v, Json& out) { writePathOrNull(out, v.empty() ? nullptr : &v.path()); }
};

template <>
struct FieldCodec<EventList> {
    static void read(const Json& j, EventList& v, LoadContext& ctx);
    static void write(const EventList& v, Json& out);
    static void copy(const EventList& from, EventList& to, const CloneMap& map);
};

}  // namespace engine
