/*
 * Holds the table of component types and resolves fields and methods through their base types.
 * Registration fills the table during static initialisation; lookups then go by name or by C++
 * type. An event list passes each binding to callMethod, which finds the method, converts and
 * checks the argument, and only then makes the call.
 */
#include "engine/core/registry.h"

#include <map>
#include <unordered_map>

#include "engine/core/event_list.h"
#include "engine/base/log.h"
#include "engine/core/object.h"

namespace engine {
namespace {
// byName owns the entries and byType only points at them. Each entry sits behind a unique_ptr, so
// its address holds while the maps grow.
struct Tables {
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
};
Tables& tables() {
    // Built on the first call, so a registration in any file finds the tables ready, whatever the
    // order of static initialisation.
    static Tables t;
    return t;
}
}  // namespace

const char* argKindName(ArgKind k) {
    switch (k) {
        case ArgKind::None: return "no argument";
        case ArgKind::Int: return "a whole number";
        case ArgKind::Float: return "a number";
        case ArgKind::Bool: return "true or false";
        case ArgKind::String: return "a string";
    }
    return "?";
}

TypeInfo& Registry::add(std::string name, std::type_index type) {
    auto& t = tables();
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = type;
    TypeInfo& ref = *info;
    t.byName[name] = std::move(info);
    t.byType[type] = &ref;
    // The caller goes on filling the entry through this reference: TypeBuilder sets the factory,
    // base, fields and methods afterwards.
    return ref;
}

const TypeInfo* Registry::find(std::string_view name) {
    auto& t = tables();
    auto it = t.byName.find(name);
    return it == t.byName.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::find(std::type_index type) {
    auto& t = tables();
    auto it = t.byType.find(type);
    return it == t.byType.end() ? nullptr : it->second;
}

std::unique_ptr<Component> Registry::create(std::string_view name) {
    const TypeInfo* t = find(name);
    // Null both for an unknown name and for a type with no factory, such as an abstract one.
    if (!t || !t->create) return nullptr;
    auto c = t->create();
    return c;
}

// typeid(void) stands for no base. A base that was never registered also gives null and ends the
// chain there.
const TypeInfo* TypeInfo::baseInfo() const { return base == typeid(void) ? nullptr : Registry::find(base); }

const std::vector<FieldInfo>& TypeInfo::fields() const {
    // Resolved on first use: static registration runs in no fixed order across files.
    if (!resolved_) {
        allFields_.clear();
        if (const TypeInfo* b = baseInfo()) allFields_ = b->fields();
        // An own field replaces the inherited one of the same name and moves to the end: inherited
        // a, b with own a gives b, a. The list is cached, so fields added after the first call are
        // not picked up.
        for (auto& f : ownFields) {
            std::erase_if(allFields_, [&](const FieldInfo& g) { return g.name == f.name; });
            allFields_.push_back(f);
        }
        resolved_ = true;
    }
    return allFields_;
}

const FieldInfo* TypeInfo::field(std::string_view n) const {
    for (auto& f : fields())
        if (f.name == n) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::method(std::string_view n) const {
    // Goes from the derived type upwards, so an own method hides an inherited one of the same
    // name.
    for (const TypeInfo* t = this; t; t = t->baseInfo())
        for (auto& m : t->ownMethods)
            if (m.name == n) return &m;
    return nullptr;
}

bool TypeInfo::isA(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->baseInfo())
        if (t->name == n) return true;
    return false;
}

namespace {
bool argFits(ArgKind kind, const MethodArg& arg) {
    switch (kind) {
        case ArgKind::None: return true;  // an argument given to a method without one is ignored
        case ArgKind::Int: return std::holds_alternative<int>(arg);
        case ArgKind::Float: return std::holds_alternative<float>(arg);
        case ArgKind::Bool: return std::holds_alternative<bool>(arg);
        case ArgKind::String: return std::holds_alternative<std::string>(arg);
    }
    return false;
}
}  // namespace

bool callMethod(Component& target, std::string_view name, const MethodArg& arg) {
    const TypeInfo* t = target.type();
    const MethodInfo* m = t ? t->method(name) : nullptr;
    if (!m) {
        warnOnce("no bindable method " + std::string(target.typeName()) + "." + std::string(name));
        return false;
    }
    // A copy, so it can be converted and stays valid if the handler changes the event list the
    // argument came from.
    MethodArg a = arg;
    // Numbers cross over between int and float the way bound arguments are typed by hand.
    if (m->arg == ArgKind::Float && std::holds_alternative<int>(a)) a = static_cast<float>(std::get<int>(a));
    // Drops the fraction: 2.9 becomes 2 and -2.9 becomes -2.
    if (m->arg == ArgKind::Int && std::holds_alternative<float>(a)) a = static_cast<int>(std::get<float>(a));
    if (!argFits(m->arg, a)) {
        warnOnce(std::string(target.typeName()) + "." + m->name + " takes " + argKindName(m->arg));
        return false;
    }
    // The registered wrappers use std::get, which throws on a wrong type, so the check above has
    // to come first.
    m->call(target, a);
    return true;
}

void EventList::invoke(const MethodArg& value) const {
    // By index, and nothing of a binding is used after its call: a handler may change this list.
    for (size_t i = 0; i < bindings.size(); ++i) {
        const EventBinding& b = bindings[i];
        const MethodArg& arg = b.dynamic ? value : b.arg;
        // A binding with an object switches that object on or off and calls no method; an argument
        // that is not a bool does nothing.
        if (b.object) {
            if (const bool* on = std::get_if<bool>(&arg)) b.object->setActive(*on);
            continue;
        }
        // A binding whose target is empty is skipped without a warning.
        if (Component* c = b.target.get()) callMethod(*c, b.method, arg);
    }
}

}  // namespace engine
