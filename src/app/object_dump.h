#pragma once
// An object's state as JSON, for scripts and tests: name, path, active flags, world position, local scale,
// and every component with its type, enabled flag and registered fields.
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace app {

engine::Json dumpObject(const engine::GameObject& object);

}  // namespace app
