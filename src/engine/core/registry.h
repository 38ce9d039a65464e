#pragma once
// Component types register their name, their fields (the names files use) and their bindable methods, so
// that scene files can build them, scripts can dump them and event lists can call them by name.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/field_codec.h"

namespace engine {

// A bad scene, template or asset file. The message names the file, the object path and the field.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const Json&, LoadContext&)> read;
    std::function<void(const Component&, Json& out)> write;
    std::function<void(const Component& from, Component& to, const CloneMap&)> copy;
};

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const MethodArg&)> call;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::type_index base = typeid(void);
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract types
    int startOrder = 0;
    std::vector<FieldInfo> ownFields;
    std::vector<MethodInfo> ownMethods;
    // Run by the loader once a placed component's fields are all set, for a fault no one field shows (a
    // key its texts file lacks); fails through the context.
    std::function<void(const Component&, LoadContext&)> check;

    // Own and inherited, base class first.
    const std::vector<FieldInfo>& fields() const;
    const FieldInfo* field(std::string_view name) const;
    const MethodInfo* method(std::string_view name) const;
    bool isA(std::string_view typeName) const;
    const TypeInfo* baseInfo() const;

private:
    mutable bool resolved_ = false;
    mutable std::vector<FieldInfo> allFields_;
};

class Registry {
public:
    static TypeInfo& add(std::string name, std::type_index type);
    static const TypeInfo* find(std::string_view name);
    static const TypeInfo* find(std::type_index type);
    static std::unique_ptr<Component> create(std::string_view name);
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(std::string name) : info_(Registry::add(std::move(name), typeid(T))) {
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info_.create = [] { return std::unique_ptr<Component>(new T()); };
    }
    template <class B>
    TypeBuilder& base() {
        static_assert(std::is_base_of_v<B, T>);
        info_.base = typeid(B);
        return *this;
    }
    TypeBuilder& startOrder(int order) {
        info_.startOrder = order;
        return *this;
    }
    template <class C, class U>
    TypeBuilder& field(std::string name, U C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        info_.ownFields.push_back(FieldInfo{
            name,
            [member](Component& c, const Json& j, LoadContext& ctx) {
                FieldCodec<U>::read(j, static_cast<T&>(c).*member, ctx);
            },
            [member](const Component& c, Json& out) { FieldCodec<U>::write(static_cast<const T&>(c).*member, out); },
            [member](const Component& from, Component& to, const CloneMap& map) {
                FieldCodec<U>::copy(static_cast<const T&>(from).*member, static_cast<T&>(to).*member, map);
            }});
        return *this;
    }
    TypeBuilder& check(void (*fn)(const T&, LoadContext&)) {
        info_.check = [fn](const Component& c, LoadContext& ctx) { fn(static_cast<const T&>(c), ctx); };
        return *this;
    }
    template <class C>
    TypeBuilder& method(std::string name, void (C::*fn)()) {
        info_.ownMethods.push_back({name, ArgKind::None, [fn](Component& c, const MethodArg&) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }
    template <class C>
    TypeBuilder& method(std::string name, void (C::*fn)(int)) {
        info_.ownMethods.push_back({name, ArgKind::Int, [fn](Component& c, const MethodArg& a) {
                                        (static_cast<T&>(c).*fn)(std::get<int>(a));
                                    }});
        return *this;
    }
    template <class C>
    TypeBuilder& method(std::string name, void (C::*fn)(float)) {
        info_.ownMethods.push_back({name, ArgKind::Float, [fn](Component& c, const MethodArg& a) {
                                        (static_cast<T&>(c).*fn)(std::get<float>(a));
                                    }});
        return *this;
    }
    template <class C>
    TypeBuilder& method(std::string name, void (C::*fn)(bool)) {
        info_.ownMethods.push_back({name, ArgKind::Bool, [fn](Component& c, const MethodArg& a) {
                                        (static_cast<T&>(c).*fn)(std::get<bool>(a));
                                    }});
        return *this;
    }
    template <class C>
    TypeBuilder& method(std::string name, void (C::*fn)(const std::string&)) {
        info_.ownMethods.push_back({name, ArgKind::String, [fn](Component& c, const MethodArg& a) {
                                        (static_cast<T&>(c).*fn)(std::get<std::string>(a));
                                    }});
        return *this;
    }

private:
    TypeInfo& info_;
};

// Usage, at namespace scope in the type's .cpp:
//   ENGINE_REGISTER(Foo) { type.base<Bar>().field("speed", &Foo::speed).method("Go", &Foo::Go); }
#define ENGINE_REGISTER(T)                                           \
    static void engineRegister_##T(::engine::TypeBuilder<T>& type); \
    [[maybe_unused]] static const bool engineRegistered_##T = [] {                \
        ::engine::TypeBuilder<T> builder(#T);                        \
        engineRegister_##T(builder);                                 \
        return true;                                                 \
    }();                                                             \
    static void engineRegister_##T([[maybe_unused]] ::engine::TypeBuilder<T>& type)

// Calls a registered method by name; logs and returns false when the type has no such method or the
// argument does not fit.
bool callMethod(Component& target, std::string_view method, const MethodArg& arg = {});

}  // namespace engine
