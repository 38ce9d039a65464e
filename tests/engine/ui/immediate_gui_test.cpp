#include "engine/ui/immediate_gui.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace engine {
namespace {

// Screen 1200 x 800; rectangles from the top-left corner. Input positions are from the bottom-left.
constexpr UiRect kFirst{{0, 0}, {300, 200}};
constexpr UiRect kSecond{{300, 0}, {600, 200}};

class ImmediateGuiTest : public ::testing::Test {
protected:
    ImmediateGuiTest() { in.setScreen({1200, 800, 0}); }
    // One frame of code asking for both buttons, after `inject`.
    std::pair<bool, bool> frame(const std::function<void()>& inject) {
        inject();
        eng.step(1.0 / 60);
        const bool a = gui.button(kFirst, "first");
        const bool b = gui.button(kSecond, "second");
        return {a, b};
    }
    Engine eng;
    Input& in = eng.service<Input>();
    ImmediateGui& gui = eng.service<ImmediateGui>();
};

TEST_F(ImmediateGuiTest, PressedOnTheFrameOfAReleaseThatStartedOnIt) {
    struct Case {
        const char* name;
        Vec2 down, up;
        std::pair<bool, bool> onRelease;
    };
    const std::vector<Case> cases = {
        {"on the first", {100, 700}, {150, 650}, {true, false}},
        {"on the second", {450, 700}, {450, 700}, {false, true}},
        {"from the first onto the second", {100, 700}, {450, 700}, {false, false}},
        {"below both", {100, 100}, {100, 100}, {false, false}},
        // Rectangles are half-open: a shared edge belongs to the one it starts, the far edges to neither.
        {"on the shared edge", {300, 700}, {300, 700}, {false, true}},
        {"on the first's left edge", {0, 700}, {0, 700}, {true, false}},
        {"on the lower edge of both", {100, 600}, {100, 600}, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(frame([&] { in.moveMouse(c.down); in.pressMouseButton(0); }), std::make_pair(false, false));
        EXPECT_EQ(frame([&] { in.moveMouse(c.up); in.releaseMouseButton(0); }), c.onRelease);
        EXPECT_EQ(frame([] {}), std::make_pair(false, false));
    }
}

TEST_F(ImmediateGuiTest, TouchZeroPressesWhileTouchesActAsMouse) {
    frame([&] { in.touchDown(0, {100, 700}); });
    EXPECT_EQ(frame([&] { in.touchUp(0, {100, 700}); }), std::make_pair(true, false));
}

TEST_F(ImmediateGuiTest, ButtonsOfTheFrameStayListedForDrawing) {
    frame([] {});
    ASSERT_EQ(gui.buttons().size(), 2u);
    EXPECT_EQ(gui.buttons()[1].label, "second");
    EXPECT_EQ(gui.buttons()[1].rect, kSecond);
    eng.step(1.0 / 60);  // a frame in which nothing asks
    EXPECT_TRUE(gui.buttons().empty());
}

}  // namespace
}  // namespace engine
