#include "engine/base/handle.h"

#include <string>

#include "engine/base/log.h"

namespace engine {
namespace {
using Table = SlotMap<Handle, Identified*>;
// Never destroyed: objects with static storage (the template cache) may outlive any other static and
// still unregister at exit.
Table& table() {
    static Table& t = *new Table;
    return t;
}
}  // namespace

Handle HandleTable::add(Identified* item) {
    const Handle h = table().insert();
    table()[h.index] = item;
    return h;
}

void HandleTable::remove(Handle h) { table().erase(h); }

Identified* HandleTable::get(Handle h) {
    Identified* const* item = table().find(h);
    return item ? *item : nullptr;
}

size_t HandleTable::liveCount() { return table().liveCount(); }

void missingTarget(std::string_view what) {
    log().error("{} is missing", what);
    throw MissingTarget(std::string(what) + " is missing");
}

}  // namespace engine
