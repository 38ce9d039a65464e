#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

struct LayoutCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, position;
    UiRect expected;  // on an 800 x 600 screen
};

class LayoutTest : public ::testing::Test {
protected:
    Engine eng;
    GameObject& canvas = makeCanvas();
    GameObject& makeCanvas() {
        GameObject& c = eng.createObject("Canvas");
        c.addComponent<Canvas>();
        return c;
    }
    RectTransform& element(GameObject& parent, LayoutCase c) {
        GameObject& o = eng.createObject(c.name, &parent);
        auto& rt = o.addComponent<RectTransform>();
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.sizeDelta = c.sizeDelta;
        rt.setAnchoredPosition(c.position);
        return rt;
    }
};

TEST_F(LayoutTest, AnchorsPivotAndSizeResolveToScreenRectangles) {
    const Vec2 screen{800, 600};
    const std::vector<LayoutCase> cases = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {0, 0}, {{350, 275}, {450, 325}}},
        {"centred, moved", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {-100, 20}, {{250, 295}, {350, 345}}},
        {"top-right corner, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {120, 40}, {-10, -10}, {{670, 550}, {790, 590}}},
        {"bottom-left corner, pivot bottom-left", {0, 0}, {0, 0}, {0, 0}, {64, 64}, {8, 8}, {{8, 8}, {72, 72}}},
        {"stretched over the screen with a margin", {0, 0}, {1, 1}, {.5f, .5f}, {-40, -40}, {0, 0}, {{20, 20}, {780, 580}}},
        {"bar stretched along the bottom", {0, 0}, {1, 0}, {.5f, 0}, {0, 30}, {0, 5}, {{0, 5}, {800, 35}}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto rect = element(canvas, c).screenRect(screen);
        ASSERT_TRUE(rect.has_value());
        EXPECT_EQ(*rect, c.expected);
    }
}

TEST_F(LayoutTest, ChildrenResolveInsideTheirParentAndFollowItsScale) {
    RectTransform& panel = element(canvas, {"panel", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {400, 200}, {0, 0}, {}});
    RectTransform& corner = element(panel.gameObject(), {"corner", {1, 0}, {1, 0}, {1, 0}, {40, 20}, {0, 0}, {}});
    RectTransform& fill = element(panel.gameObject(), {"fill", {0, 0}, {.5f, 1}, {0, .5f}, {0, 0}, {0, 0}, {}});
    const Vec2 screen{800, 600};
    EXPECT_EQ(*corner.screenRect(screen), (UiRect{{560, 200}, {600, 220}}));
    EXPECT_EQ(*fill.screenRect(screen), (UiRect{{200, 200}, {400, 400}}));

    panel.transform().setLocalScale({0.5f, 0.5f, 1});  // about the panel's pivot, the screen centre
    EXPECT_EQ(*panel.screenRect(screen), (UiRect{{300, 250}, {500, 350}}));
    EXPECT_EQ(*corner.screenRect(screen), (UiRect{{480, 250}, {500, 260}}));
    // A wider screen moves the centred panel, and its corner with it.
    EXPECT_EQ(*corner.screenRect({1000, 600}), (UiRect{{580, 250}, {600, 260}}));
}

TEST_F(LayoutTest, ElementsOutsideAScreenCanvasHaveNoScreenRectangle) {
    GameObject& loose = eng.createObject("Loose");
    auto& rt = loose.addComponent<RectTransform>();
    EXPECT_FALSE(rt.screenRect({800, 600}).has_value());

    GameObject& world = eng.createObject("World");
    world.addComponent<Canvas>().renderMode = CanvasRenderMode::WorldSpace;
    world.transform().setLocalPosition({3, 1, 0});
    auto& bubble = element(world, {"bubble", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {2, 1}, {1, 0}, {}});
    EXPECT_FALSE(bubble.screenRect({800, 600}).has_value());
    const CanvasPlacement placed = placeInCanvas(bubble.gameObject(), {800, 600});
    EXPECT_EQ(placed.root, world.getComponent<Canvas>());
    EXPECT_EQ(placed.rect, (UiRect{{0, -0.5f}, {2, 0.5f}}));  // in the canvas object's local space
    // With centred anchors the element's centre is its transform's world position.
    EXPECT_EQ(bubble.transform().position(), (Vec3{4, 1, 0}));
}

}  // namespace
}  // namespace engine
