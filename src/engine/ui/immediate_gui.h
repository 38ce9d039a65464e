#pragma once
// Buttons that code asks for anew every frame at a screen rectangle, instead of placing objects:
//   if (gui.button({{0, 0}, {300, 200}}, "Start")) ...
// Rectangles are in screen pixels from the top-left corner. A button is pressed on the frame mouse button 0
// (or touch 0, while touches act as the mouse) is released over it after going down over it. The buttons
// asked for in a frame stay listed until the next frame starts, for the backend to draw.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/ui_rect.h"

namespace engine {

class Engine;

struct ImmediateButton {
    UiRect rect;  // top-left origin, pixels
    std::string label;
    bool pressed = false;
};

class ImmediateGui {
public:
    explicit ImmediateGui(Engine& engine);

    bool button(UiRect rect, std::string_view label);
    const std::vector<ImmediateButton>& buttons() const { return buttons_; }

    void beginFrame();

private:
    Vec2 topLeft(Vec2 bottomLeft) const;
    Engine& engine_;
    std::vector<ImmediateButton> buttons_;
    Vec2 pressAt_;  // top-left origin
};

}  // namespace engine
