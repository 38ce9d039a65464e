#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace engine {
namespace {

// The layers scene on 1000 x 500: A (250..550 x 150..350) with its icon AIcon (375..425 x 225..275),
// B after A (400..700 x 150..350), on a canvas of order 0; Badge (450..550 x 200..300) and the
// non-target Ghost (650..750 x 350..450) on a canvas of order 2; Bubble on a world-space canvas at
// world (3, 0), 2 x 2 units.
class HitTest : public testing_support::UiTest {
protected:
    HitTest() { load(1); }
    std::string hitAt(Vec2 p) {
        GameObject* o = events.elementAt(p);
        return o ? o->name : "-";
    }
    // A camera of 100 pixels per unit centred on the world origin.
    void useCamera() {
        events.screenToWorld = [](Vec2 s) { return std::optional<Vec2>((s - Vec2{500, 250}) / 100); };
    }
};

TEST_F(HitTest, FrontMostElementWins) {
    useCamera();
    const std::vector<std::pair<Vec2, std::string>> cases = {
        {{300, 250}, "A"},       // A alone
        {{385, 250}, "AIcon"},   // a child covers its parent
        {{410, 250}, "B"},       // a later sibling covers an earlier one and its children
        {{500, 320}, "B"},       // A and B overlap
        {{500, 250}, "Badge"},   // a higher sorting order covers a lower one
        {{700, 400}, "-"},       // Ghost is not a raycast target
        {{690, 250}, "B"},       // screen-space canvases cover world-space ones
        {{800, 250}, "Bubble"},  // world-space canvas through the camera
        {{100, 450}, "-"},
    };
    for (auto& [p, name] : cases) EXPECT_EQ(hitAt(p), name) << p.x << "," << p.y;

    std::vector<GameObject*> all;
    events.raycast({500, 250}, all);
    std::vector<std::string> names;
    for (GameObject* o : all) names.push_back(o->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Badge", "B", "A"}));
}

TEST_F(HitTest, WorldSpaceCanvasesNeedACameraAndDisabledOrHiddenThingsAreNotHit) {
    EXPECT_EQ(hitAt({800, 250}), "-");
    eng.find("Front")->getComponent<Canvas>()->setEnabled(false);
    EXPECT_EQ(hitAt({500, 250}), "B");
    eng.find("Back/B")->setActive(false);
    EXPECT_EQ(hitAt({500, 250}), "A");
    eng.find("Back/A")->getComponent<Image>()->setEnabled(false);
    EXPECT_EQ(hitAt({300, 250}), "-");
}

TEST_F(HitTest, PointerOverElementIsAnsweredPerFinger) {
    input.touchDown(0, {300, 250});   // on A
    input.touchDown(1, {100, 450});   // on nothing
    input.touchDown(2, {300, 250});   // on A, then slides off
    frames(1);
    EXPECT_TRUE(events.isPointerOverElement(0));
    EXPECT_FALSE(events.isPointerOverElement(1));
    EXPECT_TRUE(events.isPointerOverElement(2));
    EXPECT_FALSE(events.isPointerOverElement(7));             // no such finger
    EXPECT_FALSE(events.isPointerOverElement(kMousePointer));  // the mouse only follows touch 0

    input.touchMove(1, {300, 250});  // slides onto A: over it now
    input.touchMove(2, {100, 450});  // started over A: still counts while held
    frames(1);
    EXPECT_TRUE(events.isPointerOverElement(1));
    EXPECT_TRUE(events.isPointerOverElement(2));

    input.touchUp(2, {100, 450});
    frames(1);
    EXPECT_FALSE(events.isPointerOverElement(2));
    frames(1);
    EXPECT_FALSE(events.isPointerOverElement(2));
    EXPECT_TRUE(events.isPointerOverElement(0));
}

TEST_F(HitTest, RealMouseIsItsOwnPointer) {
    input.moveMouse({500, 250});
    frames(1);
    EXPECT_TRUE(events.isPointerOverElement());
    input.moveMouse({100, 450});
    frames(1);
    EXPECT_FALSE(events.isPointerOverElement());
}

TEST_F(HitTest, ScreenCentreOfAnElement) {
    const std::vector<std::pair<const char*, Vec2>> cases = {
        {"Back/A", {400, 250}}, {"Back/A/AIcon", {400, 250}}, {"Back/B", {550, 250}}, {"Front/Ghost", {700, 400}}};
    for (auto& [path, centre] : cases) {
        auto got = events.screenCenterOf(*eng.find(path));
        ASSERT_TRUE(got.has_value()) << path;
        EXPECT_EQ(*got, centre) << path;
    }
    EXPECT_FALSE(events.screenCenterOf(*eng.find("Bubbles/Bubble")).has_value());
}

}  // namespace
}  // namespace engine
