/*
 * Converts field values between JSON and engine types, and reports bad input with its place in the
 * document. The read functions check the JSON's type and range before storing a value, and end in
 * LoadContext::fail, which throws, when it does not match. Event lists need the most work: reading
 * resolves paths and method names to live objects and components, and copying redirects those
 * references through the clone map.
 */
#include "engine/core/codecs.h"

#include <cmath>
#include <limits>

#include <cstdio>

#include "engine/base/log.h"
#include "engine/core/registry.h"

namespace engine {

namespace {
std::string describe(const Json& j) {
    // Invalid UTF-8 is replaced, because the default handler would throw while an error message is
    // being built.
    std::string s = j.dump(-1, ' ', false, Json::error_handler_t::replace);
    // 57 characters plus three dots keep the text at 60.
    if (s.size() > 60) s = s.substr(0, 57) + "...";
    return s;
}
}  // namespace

void LoadContext::fail(std::string_view expected, const Json& got) const {
    fail("expected " + std::string(expected) + ", got " + describe(got));
}

namespace {
// Builds "file: object 'path': field 'name': message", leaving out the object or field part when
// it is empty.
std::string placed(const LoadContext& ctx, std::string_view message) {
    std::string m = ctx.file;
    if (!ctx.objectPath.empty()) m += ": object '" + ctx.objectPath + "'";
    if (!ctx.field.empty()) m += ": field '" + ctx.field + "'";
    m += ": ";
    m += message;
    return m;
}
}  // namespace

// This throws, so code after a failed check can rely on the value being good.
void LoadContext::fail(std::string_view message) const { throw LoadError(placed(*this, message)); }

void LoadContext::warn(std::string_view message) const { warnOnce(placed(*this, message)); }

GameObject& LoadContext::object(std::string_view path) const {
    // An unset lookup function is treated like a path that was not found.
    GameObject* o = findObject ? findObject(path) : nullptr;
    if (!o) fail("no object at path '" + std::string(path) + "'");
    return *o;
}

Json floatToJson(float v) {
    // JSON has no way to write infinity or NaN, so these become null.
    if (!std::isfinite(v)) return nullptr;
    // Plain widening to double would write 0.1f as 0.10000000149011612.
    return shortestDouble(v);
}

namespace {
std::string wholeNumbers(std::string_view lo, std::string_view hi) {
    return "a whole number from " + std::string(lo) + " to " + std::string(hi);
}
}  // namespace

std::int64_t readSigned(const Json& j, LoadContext& ctx, std::int64_t lo, std::int64_t hi, std::string_view kind) {
    std::int64_t v = 0;
    // The read comes first because v holds the number only when it succeeds; fractions and values
    // beyond 64 bits fail there.
    if (!readWholeNumber(j, v) || v < lo || v > hi)
        ctx.fail(wholeNumbers(std::to_string(lo), std::to_string(hi)) + std::string(kind), j);
    return v;
}

std::uint64_t readUnsigned(const Json& j, LoadContext& ctx, std::uint64_t hi) {
    std::uint64_t v = 0;
    if (!readWholeNumber(j, v) || v > hi) ctx.fail(wholeNumbers("0", std::to_string(hi)), j);
    return v;
}

double readNumber(const Json& j, LoadContext& ctx) {
    if (!j.is_number()) ctx.fail("a number", j);
    return j.get<double>();
}

bool readPathOrNull(const Json& j, LoadContext& ctx, std::string_view expected, std::string& path) {
    // Null is a valid way to name nothing: the result is false and path is left untouched. Any
    // other non-string is an error.
    if (j.is_null()) return false;
    if (!j.is_string()) ctx.fail(expected, j);
    path = j.get<std::string>();
    return true;
}

size_t readListSize(const Json& j, LoadContext& ctx) {
    if (!j.is_array()) ctx.fail("a list", j);
    return j.size();
}

const Json& listItem(const Json& list, size_t i) { return list[i]; }

void writeSigned(Json& out, std::int64_t v) { out = v; }
void writeUnsigned(Json& out, std::uint64_t v) { out = v; }
void writeFloat(Json& out, float v) { out = floatToJson(v); }
void writePathOrNull(Json& out, const std::string* path) { out = path ? Json(*path) : Json(nullptr); }
void writeEmptyList(Json& out) { out = Json::array(); }
// The reference lasts only until the next append, which may move the list's elements.
Json& appendListItem(Json& list) { return list.emplace_back(); }

void loadTemplateOrFail(const std::string& path, LoadContext& ctx) {
    try {
        ctx.loadTemplate(path);
    } catch (const LoadError& e) {
        // Wraps the inner error in this document's place, so nested template failures show the
        // chain that led to them.
        ctx.fail("cannot load template '" + path + "': " + e.what());
    }
}

void FieldCodec<bool>::read(const Json& j, bool& v, LoadContext& ctx) {
    if (!j.is_boolean()) ctx.fail("true or false", j);
    v = j.get<bool>();
}
void FieldCodec<bool>::write(bool v, Json& out) { out = v; }

void FieldCodec<std::string>::read(const Json& j, std::string& v, LoadContext& ctx) {
    if (!j.is_string()) ctx.fail("a string", j);
    v = j.get<std::string>();
}
void FieldCodec<std::string>::write(const std::string& v, Json& out) { out = v; }

void FieldCodec<Vec2>::write(Vec2 v, Json& out) { out = Json::array({floatToJson(v.x), floatToJson(v.y)}); }
void FieldCodec<Vec3>::write(Vec3 v, Json& out) {
    out = Json::array({floatToJson(v.x), floatToJson(v.y), floatToJson(v.z)});
}

namespace {
bool readFloats(const Json& j, float* out, size_t min, size_t max) {
    // Only the entries present are written, so a caller that allows a shorter list must fill out
    // with defaults first. On false, some entries may already have been overwritten.
    if (!j.is_array() || j.size() < min || j.size() > max) return false;
    for (size_t i = 0; i < j.size(); ++i) {
        // A number beyond a float (1e39) has no float to become.
        if (!j[i].is_number() || !(std::fabs(j[i].get<double>()) <= std::numeric_limits<float>::max())) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}
}  // namespace

void FieldCodec<Vec2>::read(const Json& j, Vec2& v, LoadContext& ctx) {
    float f[2];
    if (!readFloats(j, f, 2, 2)) ctx.fail("[x, y]", j);
    v = {f[0], f[1]};
}

void FieldCodec<Vec3>::read(const Json& j, Vec3& v, LoadContext& ctx) {
    // z stays 0 when the list has two numbers: [1, 2] becomes (1, 2, 0).
    float f[3] = {0, 0, 0};
    if (!readFloats(j, f, 2, 3)) ctx.fail("[x, y] or [x, y, z]", j);
    v = {f[0], f[1], f[2]};
}

void FieldCodec<Color>::read(const Json& j, Color& v, LoadContext& ctx) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        // Alpha starts at 255, so the six-digit form is opaque.
        unsigned r, g, b, a = 255;
        // The length is checked as well because sscanf ignores whatever follows the last match.
        // "#FF8000" reads as 255, 128, 0 and becomes about (1, 0.5, 0).
        const bool ok = s.size() >= 7 && s[0] == '#' &&
                        ((s.size() == 7 && std::sscanf(s.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3) ||
                         (s.size() == 9 && std::sscanf(s.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a) == 4));
        if (!ok) ctx.fail("a colour \"#RRGGBB\" or \"#RRGGBBAA\"", j);
        v = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
        return;
    }
    float f[4] = {1, 1, 1, 1};
    if (!readFloats(j, f, 3, 4)) ctx.fail("a colour \"#RRGGBB\" or [r, g, b, a] in 0..1", j);
    v = {f[0], f[1], f[2], f[3]};
}

// Colours are written as four numbers, even those that were read from a "#" string.
void FieldCodec<Color>::write(Color v, Json& out) {
    out = Json::array({floatToJson(v.r), floatToJson(v.g), floatToJson(v.b), floatToJson(v.a)});
}

namespace {
// The kind comes from the bound method, so the JSON must match its parameter: a whole number is
// required for Int, while Float takes any number.
MethodArg readArg(ArgKind kind, const Json& j, LoadContext& ctx) {
    switch (kind) {
        case ArgKind::Int: {
            int v = 0;
            if (!readWholeNumber(j, v)) ctx.fail(wholeNumberRange<int>() + " as the argument", j);
            return v;
        }
        case ArgKind::Float:
            if (!j.is_number()) ctx.fail("a number argument", j);
            return j.get<float>();
        case ArgKind::Bool:
            if (!j.is_boolean()) ctx.fail("a true/false argument", j);
            return j.get<bool>();
        case ArgKind::String:
            if (!j.is_string()) ctx.fail("a string argument", j);
            return j.get<std::string>();
        case ArgKind::None: break;
    }
    ctx.fail("no argument (the method takes none)", j);
}

Json writeArg(const MethodArg& a) {
    return std::visit(
        [](auto&& v) -> Json {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>)
                return nullptr;
            else
                return v;
        },
        a);
}
}  // namespace

void FieldCodec<EventList>::read(const Json& j, EventList& v, LoadContext& ctx) {
    if (!j.is_array()) ctx.fail("a list of {\"target\", \"component\", \"method\", \"arg\"}", j);
    // Entries collect in a local list, so v keeps its former bindings if one of them fails.
    EventList out;
    const std::string field = ctx.field;
    for (size_t i = 0; i < j.size(); ++i) {
        // Adds the index to the field name, so an error in the third entry of "f" names "f[2]".
        // The plain name is put back after the loop.
        ctx.field = field + "[" + std::to_string(i) + "]";
        const Json& e = j[i];
        if (!e.is_object() || !e.contains("target") || !e["target"].is_string() || !e.contains("method") ||
            !e["method"].is_string())
            ctx.fail("{\"target\": path, \"method\": name, ...}", e);
        // A misspelt key such as "args" stops the load instead of being silently ignored.
        for (auto& [key, _] : e.items())
            if (key != "target" && key != "component" && key != "method" && key != "arg")
                ctx.fail("unknown key '" + key + "' in an event binding");
        GameObject& target = ctx.object(e["target"].get<std::string>());
        const std::string method = e["method"].get<std::string>();
        const std::string component = e.value("component", std::string());
        EventBinding b;
        b.method = method;
        // "GameObject" is not looked up among the components; it binds the object itself, with
        // SetActive as its one method and a true/false argument.
        if (component == "GameObject") {
            if (method != "SetActive") ctx.fail("objects bind only \"SetActive\", not '" + method + "'");
            b.object = Ref<GameObject>(&target);
            if (e.contains("arg")) b.arg = readArg(ArgKind::Bool, e["arg"], ctx);
            else b.dynamic = true;
            out.bindings.push_back(std::move(b));
            continue;
        }
        Component* chosen = nullptr;
        const MethodInfo* m = nullptr;
        // Takes the first component, in the object's order, that has the method and matches the
        // named type through isA. With no type named, components of any registered type are
        // considered.
        for (auto& c : target.components()) {
            const TypeInfo* t = c->type();
            if (!t || (!component.empty() && !t->isA(component))) continue;
            if ((m = t->method(method))) {
                chosen = c.get();
                break;
            }
        }
        if (!chosen)
            ctx.fail("object '" + target.path() + "' has no " + (component.empty() ? "component" : component) +
                     " with a bindable method '" + method + "'");
        b.target = Ref<Component>(chosen);
        // Without "arg", the binding is dynamic only if the method takes an argument.
        if (e.contains("arg"))
            b.arg = readArg(m->arg, e["arg"], ctx);
        else
            b.dynamic = m->arg != ArgKind::None;
        out.bindings.push_back(std::move(b));
    }
    ctx.field = field;
    v = std::move(out);
}

void FieldCodec<EventList>::write(const EventList& v, Json& out) {
    out = Json::array();
    for (auto& b : v.bindings) {
        Json e;
        if (b.object) {
            e["target"] = b.object->path();
            e["component"] = "GameObject";
        } else {
            e["target"] = b.target ? Json(b.target->gameObject().path()) : Json(nullptr);
            // Writes the component's own type name, which can be more specific than the one the
            // binding was read with.
            if (b.target) e["component"] = std::string(b.target->typeName());
        }
        e["method"] = b.method;
        // A dynamic binding has no fixed argument, so the key is left out, which is how read
        // recognises one.
        if (!b.dynamic) e["arg"] = writeArg(b.arg);
        out.push_back(std::move(e));
    }
}

void FieldCodec<EventList>::copy(const EventList& from, EventList& to, const CloneMap& map) {
    // The plain assignment brings over method names and arguments but still refers to the source's
    // objects, so both references of each binding are then passed through the map.
    to = from;
    for (auto& b : to.bindings) {
        b.target = Ref<Component>(map.map(b.target.get()));
        b.object = Ref<GameObject>(map.map(b.object.get()));
    }
}

}  // namespace engine
