#pragma once
// Where a player's finger can land on the stage: on screen (a margin in) and on none of the HUD elements that
// stay up (the timed pop-ups and the stage-title banner come and go). Scripts pan the view with it before they
// tap, as a player would.
#include <optional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/base/math.h"
#include "engine/core/object.h"
#include "engine/ui/ui_rect.h"

namespace app {

class ScreenSpace {
public:
    static constexpr float kMargin = 30;

    explicit ScreenSpace(engine::Engine& engine) : engine_(engine) {}

    engine::Vec2 size() const;
    // The object's position on screen through the main camera, in pixels (origin bottom-left).
    std::optional<engine::Vec2> screenOf(const engine::GameObject& o) const;
    std::vector<engine::UiRect> hudRects() const;
    bool visibleAndClear(engine::Vec2 at) const;
    // A point near `wanted` that is clear and where no item lies, so a finger landing there takes nothing.
    std::optional<engine::Vec2> emptySpotNear(engine::Vec2 wanted) const;
    // The drag that brings the object towards the centre: nothing when it already lies there, clear.
    struct Drag {
        engine::Vec2 from, to;
    };
    std::optional<Drag> nextPan(const engine::GameObject& o) const;

private:
    engine::Engine& engine_;
};

}  // namespace app
