#pragma once
// Generational handles: every object and component is reached through one, so a reference to something
// destroyed reads as empty instead of dangling. Index 0 is never used; a stale generation is rejected.
#include <cstddef>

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

// A weak reference. Reads as empty once its target is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? static_cast<const Identified*>(target)->handle() : Handle{}) {}
    T* get() const { return static_cast<T*>(HandleTable::get(handle_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    Handle handle() const { return handle_; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    void reset() { handle_ = {}; }

private:
    Handle handle_;
};

}  // namespace engine
