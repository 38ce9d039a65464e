#pragma once
// A list of (target component, method name, argument) that scene data binds to buttons, sliders, action
// objects and animation events. Targets are weak: a destroyed target is skipped.
#include <string>
#include <variant>
#include <vector>

#include "engine/base/handle.h"
#include "engine/core/object.h"

namespace engine {

// The argument kinds a bindable method takes.
enum class ArgKind { None, Int, Float, Bool, String };
using MethodArg = std::variant<std::monostate, int, float, bool, std::string>;
const char* argKindName(ArgKind k);

struct EventBinding {
    Ref<Component> target;
    Ref<GameObject> object;  // set instead of `target` for the object's own "SetActive"

    std::string method;
    MethodArg arg;          // a fixed argument, or none to pass the caller's value
    bool dynamic = false;   // takes the value the caller passes (a slider's value, a toggle's state)
};

class EventList {
public:
    std::vector<EventBinding> bindings;
    void add(Component& target, std::string method, MethodArg arg = {}) {
        EventBinding b;
        b.target = Ref<Component>(&target);
        b.method = std::move(method);
        b.arg = std::move(arg);
        bindings.push_back(std::move(b));
    }
    void invoke() const { invoke(MethodArg{}); }
    // `value` goes to the bindings marked dynamic; the others get their fixed argument.
    void invoke(const MethodArg& value) const;
    bool empty() const { return bindings.empty(); }
};

}  // namespace engine
