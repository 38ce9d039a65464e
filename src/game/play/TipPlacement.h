#pragma once
// Where a tip bubble stands. It opens above its item; when that would put it under the HUD, off the screen
// or over a shown element of the world canvas (a growth bar, a count), it is raised over the element, moved
// aside, or flipped to open below the item, whichever clears everything first.
#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/ui_rect.h"

namespace tips {

// The screen rectangles (pixels, origin bottom-left) of the HUD's shown pictures: each shown element of
// "Canvas/HUD" with a picture, looking inside plain groups; `skip` leaves an element and its children out.
std::vector<engine::UiRect> hudPictures(engine::Engine& engine,
                                        const std::function<bool(const engine::GameObject&)>& skip);

struct Placement {
    engine::Vec3 position;  // of the bubble's centre, in the world
    bool below = false;     // flipped: it opens under the item, its point up
};

// `wanted` is the bubble's place above the item at `item`; `worldCanvas` may be null.
Placement placeBubble(engine::Engine& engine, const engine::GameObject& bubble, engine::Vec3 item,
                      engine::Vec3 wanted, const engine::GameObject* worldCanvas);

// Moves the bubble there, and flips its picture and its label's place for a bubble that opens below.
void apply(engine::GameObject& bubble, const Placement& placement);

}  // namespace tips
