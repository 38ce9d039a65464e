#pragma once
// Generational handles: every object and component is reached through one, so a reference to something
// destroyed reads as empty instead of dangling. Index 0 is never used; a stale generation is rejected.
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "engine/base/slot_map.h"

namespace engine {

class Identified;
using Handle = SlotId<Identified>;

// Main thread only, like everything that touches objects.
class HandleTable {
public:
    static Handle add(Identified* item);
    static void remove(Handle h);
    static Identified* get(Handle h);
    static size_t liveCount();
};

class Identified {
public:
    Identified() : handle_(HandleTable::add(this)) {}
    Identified(const Identified&) = delete;
    Identified& operator=(const Identified&) = delete;
    virtual ~Identified() { HandleTable::remove(handle_); }
    Handle handle() const { return handle_; }

private:
    Handle handle_;
};

// What Ref::expect throws when the target it relies on is missing.
class MissingTarget : public std::logic_error {
public:
    using std::logic_error::logic_error;
};
// Logs `what` as missing and throws MissingTarget.
[[noreturn]] void missingTarget(std::string_view what);

// A weak reference. Reads as empty once its target is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? static_cast<const Identified*>(target)->handle() : Handle{}) {}
    T* get() const { return static_cast<T*>(HandleTable::get(handle_)); }
    // For a target the caller cannot do without: `what` names it in the log line and the exception,
    // e.g. ref.expect("GameManager: the stage's camera").
    T& expect(std::string_view what) const {
        if (T* target = get()) return *target;
        missingTarget(what);
    }
    // For a target known to be there. An empty Ref is refused in every build, logged and thrown as
    // expect() does, so a missed check fails its step instead of dereferencing null.
    T* operator->() const {
        if (T* target = get()) return target;
        missingTarget("a Ref read through -> or * while empty (test it or use expect())");
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    Handle handle() const { return handle_; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    void reset() { handle_ = {}; }

private:
    Handle handle_;
};

}  // namespace engine
