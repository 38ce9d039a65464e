#pragma once
// A push button: a pointer that goes down and comes up on it runs `onClick` while it is interactable.
#include "engine/core/event_list.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
public:
    EventList onClick;
    void onPointerClick(const PointerEventData& e) override;
};

}  // namespace engine
