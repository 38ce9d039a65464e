/*
 * Builds elements in code under a canvas and checks the rectangles that their anchors, pivot, size
 * and position resolve to. The screen size is an argument of each query, so one tree can be
 * measured for several screens without running a frame. Rectangles are given as min and max
 * corners with y growing upwards. Nested elements, scaled parents, world-space canvases and
 * canvases with a reference size build on the same rules.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Anchors are fractions of the parent's rectangle, sizeDelta is added to the span between them,
// and position moves the pivot away from the anchor point. For the top-right case the right edge
// is 800 - 10 = 790 and the left edge 790 - 120 = 670.
struct LayoutCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, position;
    UiRect expected;  // on an 800 x 600 screen
};

class LayoutTest : public ::testing::Test {
protected:
    // Must stay declared before canvas, whose initializer calls makeCanvas and creates the object
    // in this engine.
    Engine eng;
    GameObject& canvas = makeCanvas();
    GameObject& makeCanvas() {
        GameObject& c = eng.createObject("Canvas");
        c.addComponent<Canvas>();
        return c;
    }
    // Ignores c.expected, so tests that do their own checks pass an empty rectangle there.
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
    // In the margin case the span of 800 loses 40 to sizeDelta, and the centred 760 runs from 20
    // to 780. The bottom bar has no vertical span, so its height is sizeDelta's 30, standing on a
    // pivot 5 above the edge.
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
    // The panel covers 200..600 by 200..400. The corner piece hangs from its bottom-right point
    // (600, 200), and the fill takes the left half of its width and its whole height.
    RectTransform& panel = element(canvas, {"panel", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {400, 200}, {0, 0}, {}});
    RectTransform& corner = element(panel.gameObject(), {"corner", {1, 0}, {1, 0}, {1, 0}, {40, 20}, {0, 0}, {}});
    RectTransform& fill = element(panel.gameObject(), {"fill", {0, 0}, {.5f, 1}, {0, .5f}, {0, 0}, {0, 0}, {}});
    const Vec2 screen{800, 600};
    EXPECT_EQ(*corner.screenRect(screen), (UiRect{{560, 200}, {600, 220}}));
    EXPECT_EQ(*fill.screenRect(screen), (UiRect{{200, 200}, {400, 400}}));

    panel.transform().setLocalScale({0.5f, 0.5f, 1});  // about the panel's pivot, the screen centre
    EXPECT_EQ(*panel.screenRect(screen), (UiRect{{300, 250}, {500, 350}}));
    // The child's own fields are untouched, yet its 40 x 20 becomes 20 x 10 and it still sits in
    // the panel's bottom-right corner, now at (500, 250).
    EXPECT_EQ(*corner.screenRect(screen), (UiRect{{480, 250}, {500, 260}}));
    // A wider screen moves the centred panel, and its corner with it.
    EXPECT_EQ(*corner.screenRect({1000, 600}), (UiRect{{580, 250}, {600, 260}}));
}

// An empty result covers two situations: no canvas above the element, and a canvas placed in the
// world. In the second, placeInCanvas still gives a rectangle, in canvas units and not in pixels.
TEST_F(LayoutTest, ElementsOutsideAScreenCanvasHaveNoScreenRectangle) {
    GameObject& loose = eng.createObject("Loose");
    auto& rt = loose.addComponent<RectTransform>();
    EXPECT_FALSE(rt.screenRect({800, 600}).has_value());

    GameObject& world = eng.createObject("World");
    world.addComponent<Canvas>().renderMode = CanvasRenderMode::WorldSpace;
    world.transform().setLocalPosition({3, 1, 0});
    // Centred at (1, 0) with size 2 x 1, it spans 0..2 by -0.5..0.5 in the canvas, and the
    // canvas's own position of (3, 1) brings its centre to (4, 1).
    auto& bubble = element(world, {"bubble", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {2, 1}, {1, 0}, {}});
    EXPECT_FALSE(bubble.screenRect({800, 600}).has_value());
    const CanvasPlacement placed = placeInCanvas(bubble.gameObject(), {800, 600});
    EXPECT_EQ(placed.root, world.getComponent<Canvas>());
    EXPECT_EQ(placed.rect, (UiRect{{0, -0.5f}, {2, 0.5f}}));  // in the canvas object's local space
    // With centred anchors the element's centre is its transform's world position.
    EXPECT_EQ(bubble.transform().position(), (Vec3{4, 1, 0}));
}

// A canvas laid out for 1280 x 720 shows that whole area on every screen: it is scaled by the smaller of the
// two ratios, and the room a screen has to spare goes to the canvas, where anchored elements follow its edges.
TEST_F(LayoutTest, AReferenceSizeScalesTheCanvasSoTheWholeReferenceAreaShowsOnEveryShape) {
    canvas.getComponent<Canvas>()->referenceSize = {1280, 720};
    RectTransform& pause = element(canvas, {"pause", {1, 1}, {1, 1}, {.5f, .5f}, {120, 120}, {-74, -74}, {}});
    RectTransform& centred = element(canvas, {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {300, 100}, {0, -90}, {}});
    RectTransform& backdrop = element(canvas, {"backdrop", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {}});
    struct Case {
        Vec2 screen;
        float scale;
        UiRect pause, centred;
    };
    // For 800 x 600 the ratios are 0.625 and 0.833, so the scale is 0.625. The pause button's
    // centre is then 74 * 0.625 = 46.25 in from the top-right corner, at (753.75, 553.75), and its
    // half size is 37.5, giving 716.25..791.25 across.
    const std::vector<Case> cases = {
        {{1280, 720}, 1, {{1146, 586}, {1266, 706}}, {{490, 220}, {790, 320}}},
        {{800, 600}, 0.625f, {{716.25f, 516.25f}, {791.25f, 591.25f}}, {{306.25f, 212.5f}, {493.75f, 275}}},
        {{2560, 1080}, 1.5f, {{2359, 879}, {2539, 1059}}, {{1055, 330}, {1505, 480}}},
        {{720, 1280}, 0.5625f, {{644.625f, 1204.625f}, {712.125f, 1272.125f}}, {{275.625f, 561.25f}, {444.375f, 617.5f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.screen.x)) + "x" + std::to_string(int(c.screen.y)));
        const UiRect p = *pause.screenRect(c.screen), m = *centred.screenRect(c.screen);
        // Compared with a tolerance because scaled edges can pick up float rounding.
        for (auto [got, want] : {std::pair{p, c.pause}, std::pair{m, c.centred}}) {
            EXPECT_NEAR(got.min.x, want.min.x, 1e-3);
            EXPECT_NEAR(got.min.y, want.min.y, 1e-3);
            EXPECT_NEAR(got.max.x, want.max.x, 1e-3);
            EXPECT_NEAR(got.max.y, want.max.y, 1e-3);
        }
        // Stretched anchors reach the real screen edges, spare room included, and not just the
        // 1280 x 720 area.
        EXPECT_EQ(*backdrop.screenRect(c.screen), (UiRect{{0, 0}, c.screen}));
        // A label's font scales with the canvas, so its text keeps its place in the button.
        EXPECT_FLOAT_EQ(placeInCanvas(centred.gameObject(), c.screen).scale, c.scale);
    }
    // Without a reference size the canvas stays in pixels.
    canvas.getComponent<Canvas>()->referenceSize = {0, 0};
    // Offsets count as plain pixels again: the centre is at (800 - 74, 600 - 74) and the half size
    // is 60. The change shows at the next query.
    EXPECT_EQ(*pause.screenRect({800, 600}), (UiRect{{666, 466}, {786, 586}}));
}

}  // namespace
}  // namespace engine
