#pragma once
#include <memory>

#include "engine/core/object.h"

namespace engine {

// A deep copy of an object tree, not yet in any scene. Registered fields are copied; references into the
// copied tree are redirected to the matching copy. Throws std::logic_error for an unregistered component.
std::unique_ptr<GameObject> deepCopy(const GameObject& source);

}  // namespace engine
