/*
 * Finds a screen place for a bubble by trying a finite set of spots and taking the cheapest.
 * placeBubble projects the bubble and its item to pixels, gathers the rectangles to keep clear of,
 * and builds spots above and below the item from the edges of those rectangles. Each spot is
 * scored by its hidden area first and its distance from the usual place second. The winner goes
 * back to world space as a Placement; nothing in the scene moves until that is handed to apply.
 */
#include "game/play/TipPlacement.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/play/OnlyCountDown.h"

namespace tips {
namespace {

using engine::UiRect;
using engine::Vec2;
using engine::Vec3;

// Pixels kept between a bubble and what it stands clear of.
constexpr float kGap = 6;

Vec2 screenSize(engine::Engine& engine) {
    const engine::ScreenInfo& s = engine.service<engine::Input>().screen();
    return {float(s.width), float(s.height)};
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap.
bool overlaps(const UiRect& a, const UiRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Both sides must be positive before multiplying: for rectangles apart in x and in y, two negative
// lengths would give a positive area. (0,0)-(10,10) and (6,8)-(20,20) share 4 x 2 = 8.
float overlapArea(const UiRect& a, const UiRect& b) {
    const float w = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
    const float h = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
    return w > 0 && h > 0 ? w * h : 0;
}

UiRect around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

// Depth-first walk that appends to `out`. A hidden or skipped element takes its whole subtree with
// it, while a group without a picture is only passed through.
void collectHud(const engine::GameObject& o, Vec2 screen, const std::function<bool(const engine::GameObject&)>& skip,
                std::vector<UiRect>& out) {
    if (!o.activeInHierarchy() || skip(o)) return;
    const auto* rect = o.getComponent<engine::RectTransform>();
    if (rect && o.getComponent<engine::Image>()) {
        if (auto r = rect->screenRect(screen)) out.push_back(*r);
        return;  // a picture's own children lie on it
    }
    for (const auto& child : o.children()) collectHud(*child, screen, skip, out);
}

// The shown pictures and texts of the world canvas, but the bubble's own, on screen.
std::vector<UiRect> worldCovers(const engine::GameObject& canvas, const engine::GameObject& bubble,
                                const engine::Camera& camera, Vec2 screen) {
    std::vector<UiRect> out;
    std::function<void(const engine::GameObject&)> visit = [&](const engine::GameObject& o) {
        // Leaving the walk here drops the bubble's label too, so the bubble never has to clear
        // itself.
        if (&o == &bubble || !o.activeInHierarchy()) return;
        // Unlike the HUD walk, this one goes on below a picture, so a text on a bar counts as a
        // cover of its own. The canvas object is a container and is not counted.
        if (&o != &canvas && (o.getComponent<engine::Image>() || o.getComponent<engine::Text>())) {
            const engine::CanvasPlacement placed = engine::placeInCanvas(o, screen);
            if (placed.root && placed.root->renderMode == engine::CanvasRenderMode::WorldSpace) {
                const engine::Transform& frame = placed.root->transform();
                const Vec2 a = camera.worldToScreenPoint(frame.transformPoint({placed.rect.min.x, placed.rect.min.y, 0})).xy();
                const Vec2 b = camera.worldToScreenPoint(frame.transformPoint({placed.rect.max.x, placed.rect.max.y, 0})).xy();
                // The corners are sorted again because a mirrored frame can swap them on the way
                // to the screen, and the overlap tests need min below max.
                out.push_back({{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}});
            }
        }
        for (const auto& child : o.children()) visit(*child);
    };
    visit(canvas);
    return out;
}

// Moves the centre up (or down) until the bubble of `size` clears every world cover it meets.
Vec2 stepPast(Vec2 centre, Vec2 size, const std::vector<UiRect>& covers, bool up) {
    // Clearing one cover can push the bubble into another, so the list is gone through again until
    // a round moves nothing. Each move goes the same way, and the round limit ends the loop in any
    // case.
    for (size_t round = 0; round <= covers.size(); ++round) {
        bool moved = false;
        for (const UiRect& c : covers)
            if (overlaps(around(centre, size), c)) {
                // With a cover whose top is at 400 and a bubble 80 high, the centre goes to 400 +
                // 40 + 6 = 446, which leaves the bubble's bottom edge at 406.
                centre.y = up ? c.max.y + size.y / 2 + kGap : c.min.y - size.y / 2 - kGap;
                moved = true;
            }
        if (!moved) break;
    }
    return centre;
}

}  // namespace

// Starts at the HUD's children, so a picture on the HUD object itself is not reported. Without a
// HUD the list is empty.
std::vector<UiRect> hudPictures(engine::Engine& engine, const std::function<bool(const engine::GameObject&)>& skip) {
    std::vector<UiRect> out;
    if (const engine::GameObject* hud = engine.find("Canvas/HUD"))
        for (const auto& child : hud->children()) collectHud(*child, screenSize(engine), skip, out);
    return out;
}

Placement placeBubble(engine::Engine& engine, const engine::GameObject& bubble, Vec3 item, Vec3 wanted,
                      const engine::GameObject* worldCanvas) {
    engine::Camera* camera = engine::Camera::main(engine);
    const auto* picture = bubble.getComponent<engine::SpriteRenderer>();
    const engine::Sprite* sprite = picture ? picture->resolvedSprite() : nullptr;
    // Without a camera or a sprite there is no pixel size to work with, so the usual place is
    // returned unflipped.
    if (!camera || !sprite) return {wanted, false};
    const Vec2 screen = screenSize(engine);
    const Vec3 scale = bubble.transform().lossyScale();
    const Vec2 worldSize{sprite->worldSize().x * std::abs(scale.x), sprite->worldSize().y * std::abs(scale.y)};
    const Vec2 at = camera->worldToScreenPoint(wanted).xy();
    // The pixel size is the distance between two projected points one bubble size apart, so it
    // follows the camera's zoom at the bubble's own depth.
    const Vec2 size = camera->worldToScreenPoint(wanted + Vec3{worldSize.x, worldSize.y, 0}).xy() - at;
    const Vec2 itemAt = camera->worldToScreenPoint(item).xy();

    // Short pop-ups (the found and hit answers) are gone in a moment: a bubble does not flee them.
    const std::vector<UiRect> hud =
        hudPictures(engine, [](const engine::GameObject& o) { return o.getComponent<OnlyCountDown>() != nullptr; });
    const std::vector<UiRect> world =
        worldCanvas ? worldCovers(*worldCanvas, bubble, *camera, screen) : std::vector<UiRect>{};
    std::vector<UiRect> covers = hud;
    covers.insert(covers.end(), world.begin(), world.end());

    struct Candidate {
        Vec2 centre;
        bool below;
    };
    std::vector<Candidate> candidates;
    // Only world covers are stepped past here. HUD pictures count later, through the candidate
    // spots and their cost.
    const Vec2 above = stepPast(at, size, world, true);
    // The usual place mirrored through the item: with the item at 300 and the bubble at 380, the
    // lower one starts at 220.
    const Vec2 under = stepPast({at.x, 2 * itemAt.y - at.y}, size, world, false);
    for (const auto& [base, below] : {std::pair{above, false}, std::pair{under, true}}) {
        // Aside, just clear of each cover's either side; nearer the item, just clear of each cover's near
        // side (a strip a little over it); all held inside the screen and on the item's side.
        std::vector<float> xs{base.x}, ys{base.y};
        for (const UiRect& c : covers) {
            xs.push_back(c.min.x - size.x / 2 - kGap);
            xs.push_back(c.max.x + size.x / 2 + kGap);
            ys.push_back(below ? c.max.y + size.y / 2 + kGap : c.min.y - size.y / 2 - kGap);
        }
        for (float y : ys) {
            // Clamping comes before the side test, so a spot pushed across the item by the screen
            // edge is dropped rather than used.
            y = std::clamp(y, size.y / 2, screen.y - size.y / 2);
            // A spot must lie between the item and the base height. Above an item at 300 with the
            // base at 446, a centre at 350 stays, while 460 and 290 are dropped.
            if (below ? y < base.y || y >= itemAt.y : y > base.y || y <= itemAt.y) continue;
            // Every height is paired with every x, so n covers give up to 2(n + 1)(2n + 1) spots:
            // 462 for ten covers, each then measured against all ten.
            for (float x : xs) candidates.push_back({{std::clamp(x, size.x / 2, screen.x - size.x / 2), y}, below});
        }
    }
    const UiRect onScreen{{0, 0}, screen};
    auto cost = [&](const Candidate& c) {
        const UiRect r = around(c.centre, size);
        // Area off the screen costs as much as covered area. Where covers overlap one another, the
        // shared part is counted once for each.
        float covered = std::max(0.0f, size.x * size.y - overlapArea(r, onScreen));
        for (const UiRect& cover : covers) covered += overlapArea(r, cover);
        return std::floor(covered);  // whole pixels: the rounding of the corners is no cover
    };
    const Candidate* best = nullptr;
    float bestCost = std::numeric_limits<float>::max(), bestDistance = bestCost;
    for (const Candidate& c : candidates) {
        // Measured from the usual place, squared since it is only compared. In the 300 and 380
        // example the flipped spot is 160 pixels away, so an equally clear spot 100 pixels aside
        // wins (10000 against 25600).
        const float covered = cost(c);
        const Vec2 d = c.centre - at;
        const float distance = d.x * d.x + d.y * d.y;
        // Cost decides first and distance only breaks ties, so a clear spot far away beats a near
        // one that is slightly covered. On a full tie the earlier candidate stays, and those above
        // the item come first.
        if (covered < bestCost || (covered == bestCost && distance < bestDistance)) {
            best = &c;
            bestCost = covered;
            bestDistance = distance;
        }
    }
    // A bubble too large for any place on its item's side keeps the usual one.
    if (!best) return {wanted, false};
    Vec3 world3 = camera->screenToWorldPoint({best->centre.x, best->centre.y, 0});
    // The search works in screen x and y only; the bubble keeps the depth its caller asked for.
    world3.z = wanted.z;
    return {world3, best->below};
}

// The flip and the label's sign are set outright, not toggled, so applying the same placement
// twice changes nothing. A label at y 0.3 goes to -0.3 below the item and back to 0.3 above it.
void apply(engine::GameObject& bubble, const Placement& placement) {
    bubble.transform().setPosition(placement.position);
    if (auto* picture = bubble.getComponent<engine::SpriteRenderer>()) picture->flipY = placement.below;
    if (auto* label = bubble.getComponentInChildren<engine::Text>(true)) {
        engine::Transform& t = label->transform();
        const Vec3 p = t.localPosition();
        t.setLocalPosition({p.x, placement.below ? -std::abs(p.y) : std::abs(p.y), p.z});
    }
}

}  // namespace tips
