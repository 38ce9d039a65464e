/*
 * Answers each button call on the spot from the mouse state and the remembered place of the last
 * press. beginFrame runs in the Events phase, empties the previous list and records a new press,
 * which button calls later in the frame test against.
 */
#include "engine/ui/immediate_gui.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace engine {

ImmediateGui::ImmediateGui(Engine& engine) : engine_(engine) {
    engine.service<Input>();
    engine.addFrameWork(FramePhase::Events, [this](Engine&) { beginFrame(); }, PhaseOrder::ImmediateGui);
}

// Flips y: on a screen 1080 high, 1000 from the bottom becomes 80 from the top.
Vec2 ImmediateGui::topLeft(Vec2 p) const {
    return {p.x, static_cast<float>(engine_.service<Input>().screen().height) - p.y};
}

void ImmediateGui::beginFrame() {
    buttons_.clear();
    const Input& in = engine_.service<Input>();
    if (in.wasMouseButtonPressed(0)) pressAt_ = topLeft(in.mousePosition());
}

bool ImmediateGui::button(UiRect rect, std::string_view label) {
    const Input& in = engine_.service<Input>();
    const bool pressed =
        in.wasMouseButtonReleased(0) && rect.contains(pressAt_) && rect.contains(topLeft(in.mousePosition()));
    buttons_.push_back({rect, std::string(label), pressed});
    return pressed;
}

}  // namespace engine
