// Where the tip bubbles open over the real stages: never under the HUD or off the screen, never under a
// growth bar or count of the world canvas, and still on its item's side when nothing is in the way.
#include <fmt/format.h>

#include "content/content_flow_support.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/play/CountDownScene.h"

namespace {

using engine::UiRect;
using engine::Vec2;
using engine::Vec3;

bool overlaps(const UiRect& a, const UiRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::string describe(const UiRect& r) { return fmt::format("({}, {}) to ({}, {})", r.min.x, r.min.y, r.max.x, r.max.y); }

class TipBubbleTest : public ContentFlowTest {
protected:
    // Loads the stage from a fresh save and reads its opening dialogue.
    void enter(int stage) {
        eng.loadSceneNow(stage + 1);
        play("frames 10\n");
        readDialogue();
        if (shown("Canvas/Story")) click("Canvas/Story/Close");
        play("wait 1\n");
    }
    engine::Camera& camera() const { return *engine::Camera::main(const_cast<engine::Engine&>(eng)); }
    UiRect toScreen(Vec3 a, Vec3 b) const {
        const Vec2 p = camera().worldToScreenPoint(a).xy(), q = camera().worldToScreenPoint(b).xy();
        return {{std::min(p.x, q.x), std::min(p.y, q.y)}, {std::max(p.x, q.x), std::max(p.y, q.y)}};
    }
    // The bubble up now, as its picture lies on the screen.
    std::optional<UiRect> shownBubble() const {
        const engine::GameObject& canvas = obj("CanvasScene");
        for (const auto& child : canvas.children()) {
            if (!child->activeInHierarchy() || !child->getComponent<CountDownScene>()) continue;
            const engine::Vec2 half = child->getComponent<engine::SpriteRenderer>()->resolvedSprite()->worldSize() * 0.5f;
            const Vec3 at = child->transform().position();
            return toScreen(at - Vec3{half.x, half.y, 0}, at + Vec3{half.x, half.y, 0});
        }
        return std::nullopt;
    }
    // An element of the world canvas on the screen.
    UiRect worldElement(const std::string& path) {
        const engine::CanvasPlacement placed = engine::placeInCanvas(obj(path), screenSize());
        const engine::Transform& frame = placed.root->transform();
        return toScreen(frame.transformPoint({placed.rect.min.x, placed.rect.min.y, 0}),
                        frame.transformPoint({placed.rect.max.x, placed.rect.max.y, 0}));
    }
    void expectClearOfTheHud(const UiRect& bubble, const std::string& where) {
        const Vec2 screen = screenSize();
        EXPECT_TRUE(bubble.min.x >= 0 && bubble.min.y >= 0 && bubble.max.x <= screen.x && bubble.max.y <= screen.y)
            << where << ": the bubble runs off the screen, " << describe(bubble);
        std::vector<UiRect> hud = hudRects();
        for (const char* element : {"Canvas/HUD/Hint/Button", "Canvas/HUD/Strip", "Canvas/HUD/PartPlate",
                                    "Canvas/HUD/PauseButton", "Canvas/HUD/BagButton"})
            if (shown(element)) {
                const UiRect r = *obj(element).getComponent<engine::RectTransform>()->screenRect(screenSize());
                if (std::find(hud.begin(), hud.end(), r) == hud.end()) hud.push_back(r);
            }
        for (const UiRect& cover : hud)
            EXPECT_FALSE(overlaps(bubble, cover))
                << where << ": the bubble " << describe(bubble) << " runs under the HUD's " << describe(cover);
    }
};

// The character is moved so that its bubble, opened straight above it, would stand on a HUD element.
TEST_F(TipBubbleTest, ABubbleThatWouldOpenUnderTheHudStandsClearOfItOnTheScreen) {
    struct Case {
        int stage;
        const char* character;
    };
    const Case cases[] = {{4, "Items/ada"}, {12, "Items/gardener"}};
    const char* covers[] = {"Canvas/HUD/Hint/Button", "Canvas/HUD/Strip", "Canvas/HUD/PartPlate"};
    for (const Case& c : cases) {
        enter(c.stage);
        ASSERT_FALSE(HasFatalFailure());
        for (const char* cover : covers) {
            const std::string where = fmt::format("stage {}, over {}", c.stage, cover);
            const auto rect = obj(cover).getComponent<engine::RectTransform>()->screenRect(screenSize());
            ASSERT_TRUE(rect) << where;
            // Its bubble would open 1.15 units above it: right on the element's centre.
            Vec3 at = camera().screenToWorldPoint({rect->center().x, rect->center().y, 0});
            at = {at.x, at.y - 1.15f, 0};
            obj(c.character).transform().setPosition(at);
            play(fmt::format("wait 3.5\ntap-object {}\nframes 2\n", c.character));  // the last bubble has gone
            const std::optional<UiRect> bubble = shownBubble();
            ASSERT_TRUE(bubble) << where << ": the tap showed no bubble";
            expectClearOfTheHud(*bubble, where);
        }
    }
}

// Nothing in the way: the bubble opens where the scene puts it, above its item.
TEST_F(TipBubbleTest, ABubbleWithRoomOpensAboveItsItem) {
    enter(4);
    panTo("Items/ada");
    play("tap-object Items/ada\nframes 2\n");
    const std::optional<UiRect> bubble = shownBubble();
    ASSERT_TRUE(bubble);
    const Vec2 item = screenOf(obj("Items/ada"));
    EXPECT_NEAR(bubble->center().x, item.x, 1);
    EXPECT_NEAR(bubble->center().y, item.y + 115, 1) << "1.15 units above it, at 100 pixels a unit";
    expectClearOfTheHud(*bubble, "stage 4, Ada in the open");
}

// The garden's sunflower shows its growth bar over its head and its sun count beside it: the bubble of a tap
// while it grows stands clear of both, so its lines are never drawn through.
TEST_F(TipBubbleTest, TheSunflowersBubbleStandsClearOfItsGrowthBarAndSunCount) {
    enter(12);
    tapItem("Items/wateringCan");
    play("wait 0.5\n");
    for (const char* tap : {"first", "second"}) {
        tapItem("Items/sunflower");  // it grows; the next tap comes while it grows
        play("frames 2\n");
        ASSERT_TRUE(shown("CanvasScene/sunflowerBar")) << tap << " tap";
        const std::optional<UiRect> bubble = shownBubble();
        ASSERT_TRUE(bubble) << tap << " tap";
        for (const char* element : {"CanvasScene/sunflowerBar", "CanvasScene/SunCount"})
            EXPECT_FALSE(overlaps(*bubble, worldElement(element)))
                << tap << " tap: the bubble " << describe(*bubble) << " runs over " << element << " at "
                << describe(worldElement(element));
        expectClearOfTheHud(*bubble, std::string("the sunflower, ") + tap + " tap");
        play("wait 3.5\n");
    }
}

}  // namespace
