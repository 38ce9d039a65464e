/*
 * Works out where a finger may land: it maps an object to screen pixels, tests a pixel against the
 * margin and the HUD, and builds the next drag that brings an object nearer the centre. nextPan
 * draws on the other methods, and every call reads the camera, screen size and HUD afresh, so a
 * result holds only until the view moves. Without a main camera the optional results are empty.
 */
#include "app/screen_space.h"

#include <algorithm>
#include <array>

#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/physics/physics_2d.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/play/GameManager.h"
#include "game/play/OnlyCountDown.h"
#include "game/play/TipPlacement.h"
#include "game/ui/CountDownForTargetTip.h"
#include "game/ui/StageTitle.h"

namespace app {

namespace {
// Close enough to the centre that a tap there is plainly on the object.
constexpr float kNearCentre = 250;
// One drag moves the view at most this far, as a calm swipe does.
constexpr engine::Vec2 kMaxMove{400, 250};
}  // namespace

engine::Vec2 ScreenSpace::size() const {
    const engine::ScreenInfo& s = engine_.service<engine::Input>().screen();
    return {float(s.width), float(s.height)};
}

std::optional<engine::Vec2> ScreenSpace::screenOf(const engine::GameObject& o) const {
    engine::Camera* camera = engine::Camera::main(engine_);
    if (!camera) return std::nullopt;
    return camera->worldToScreenPoint(o.transform().position()).xy();
}

std::vector<engine::UiRect> ScreenSpace::hudRects() const {
    return tips::hudPictures(engine_, [](const engine::GameObject& o) {
        return o.getComponent<OnlyCountDown>() || o.getComponent<CountDownForTargetTip>() || o.getComponent<StageTitle>();
    });
}

bool ScreenSpace::visibleAndClear(engine::Vec2 at) const {
    const engine::Vec2 s = size();
    // Both limits are allowed: on a 1280 x 720 screen x may run from 30 to 1250 and y from 30 to
    // 690.
    if (at.x < kMargin || at.y < kMargin || at.x > s.x - kMargin || at.y > s.y - kMargin) return false;
    for (const engine::UiRect& r : hudRects())
        if (engine::UiRect{r.min - engine::Vec2{kMargin, kMargin}, r.max + engine::Vec2{kMargin, kMargin}}.contains(at))
            return false;
    return true;
}

std::optional<engine::Vec2> ScreenSpace::emptySpotNear(engine::Vec2 wanted) const {
    engine::Camera* camera = engine::Camera::main(engine_);
    if (!camera) return std::nullopt;
    // Tried in order with the wanted point first, so a spot further off is taken only when the
    // earlier ones fail.
    const std::array<engine::Vec2, 9> offsets = {{{0, 0}, {120, 0}, {-120, 0}, {0, 100}, {0, -100}, {120, 100},
                                                   {-120, -100}, {240, 0}, {-240, 0}}};
    // Without a GameManager the mask is -1, which as uint32_t has every bit set, so no layer is
    // left out of the cast.
    const int mask = GameManager::Instance ? GameManager::Instance->itemLayerMask : -1;
    for (engine::Vec2 d : offsets) {
        const engine::Vec2 p = wanted + d;
        if (!visibleAndClear(p)) continue;
        const engine::Vec3 w = camera->screenToWorldPoint({p.x, p.y, 0});
        std::array<engine::CastHit, 4> hits;
        if (engine::physics2D(engine_).circleCast(w.xy(), 0.6f, static_cast<uint32_t>(mask), hits) == 0) return p;
    }
    return std::nullopt;
}

std::optional<ScreenSpace::Drag> ScreenSpace::nextPan(const engine::GameObject& o) const {
    const std::optional<engine::Vec2> at = screenOf(o);
    if (!at) return std::nullopt;
    const engine::Vec2 centre = size() * 0.5f;
    if (visibleAndClear(*at) && (*at - centre).length() < kNearCentre) return std::nullopt;
    // The world follows the finger: a drag from the object's side of the centre towards the other.
    engine::Vec2 move = centre - *at;
    // On a 1280 x 720 screen an object at (1240, 360) gives a move of (-600, 0), cut to (-400, 0).
    // The finger should then land at (840, 360) and lift at (440, 360), so the drag straddles the
    // centre and keeps away from the edges.
    move = {std::clamp(move.x, -kMaxMove.x, kMaxMove.x), std::clamp(move.y, -kMaxMove.y, kMaxMove.y)};
    const std::optional<engine::Vec2> from = emptySpotNear(centre - move * 0.5f);
    if (!from) return std::nullopt;
    return Drag{*from, *from + move};
}

}  // namespace app
