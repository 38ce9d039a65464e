/*
 * Forwards a pointer click to the onClick list while usable() holds, and registers that field by
 * name.
 */
#include "engine/ui/button.h"

#include "engine/core/registry.h"

namespace engine {

void Button::onPointerClick(const PointerEventData&) {
    if (usable()) onClick.invoke();
}

}  // namespace engine

using engine::Button;

ENGINE_REGISTER(Button) { type.base<engine::Selectable>().field("onClick", &Button::onClick); }
