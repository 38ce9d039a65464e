#include "engine/base/handle.h"

namespace engine {
namespace {
struct Slot {
    Identified* item = nullptr;
    uint32_t generation = 1;
};
struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 is the null handle
    std::vector<uint32_t> free;
    size_t live = 0;
};
// Never destroyed: objects with static storage (the template cache) may outlive any other static and
// still unregister at exit.
Table& table() {
    static Table& t = *new Table;
    return t;
}
}  // namespace

Handle HandleTable::add(Identified* item) {
    Table& t = table();
    uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
    }
    t.slots[index].item = item;
    ++t.live;
    return Handle{index, t.slots[index].generation};
}

void HandleTable::remove(Handle h) {
    Table& t = table();
    if (!h || h.index >= t.slots.size() || t.slots[h.index].generation != h.generation) return;
    Slot& s = t.slots[h.index];
    s.item = nullptr;
    ++s.generation;
    t.free.push_back(h.index);
    --t.live;
}

Identified* HandleTable::get(Handle h) {
    Table& t = table();
    if (!h || h.index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[h.index];
    return s.generation == h.generation ? s.item : nullptr;
}

size_t HandleTable::liveCount() { return table().live; }

}  // namespace engine
