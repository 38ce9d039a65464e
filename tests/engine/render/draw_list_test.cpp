#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/draw_key.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

class DrawListTest : public testing_support::EngineTest {
protected:
    DrawListTest() : EngineTest("render") {}
    std::vector<std::string> names(const DrawList& list) {
        std::vector<std::string> out;
        for (auto& item : list.items()) out.push_back(item.renderer->gameObject().name);
        return out;
    }
};

TEST_F(DrawListTest, OrdersShownRenderersBySortingOrderThenHierarchy) {
    eng.loadSceneNow(0);
    DrawList list;
    // Back (-1) first; A3 (5) last; the hidden A2, the disabled Off and the missing picture are left out.
    list.collect(eng);
    EXPECT_EQ(names(list), (std::vector<std::string>{"Back", "A", "A1", "B", "A3"}));

    // Moving objects in the hierarchy or changing orders re-sorts on the next collection.
    eng.find("B")->transform().setSiblingIndex(0);
    eng.find("A/A3")->getComponent<SpriteRenderer>()->sortingOrder = 0;
    eng.find("A/A2")->setActive(true);
    list.collect(eng);
    EXPECT_EQ(names(list), (std::vector<std::string>{"Back", "B", "A", "A1", "A2", "A3"}));
}

TEST_F(DrawListTest, ItemsCarryWorldCornersColourAndFlip) {
    GameObject& o = eng.createObject("Box");
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = AssetRef<Sprite>("Sprites/box.svg");  // 200 x 100 px = 2 x 1 units
    r.color = {1, 0, 0, 0.5f};
    r.flipX = true;
    o.transform().setLocalPosition({10, 5, 0});
    o.transform().setLocalScale({2, 1, 1});
    o.transform().setLocalRotation(90);
    DrawList list;
    list.collect(eng);
    ASSERT_EQ(list.items().size(), 1u);
    const DrawItem& item = list.items()[0];
    // Bottom-left corner (-2, -0.5) after scale turns a quarter to (0.5, -2).
    const Vec2 expected[4] = {{10.5f, 3}, {10.5f, 7}, {9.5f, 7}, {9.5f, 3}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(item.corners[i].x, expected[i].x, 1e-4) << i;
        EXPECT_NEAR(item.corners[i].y, expected[i].y, 1e-4) << i;
    }
    EXPECT_EQ(item.color, (Color{1, 0, 0, 0.5f}));
    EXPECT_TRUE(item.flipX);
    EXPECT_FALSE(item.flipY);
}

TEST_F(DrawListTest, CollectingAgainReusesTheList) {
    eng.loadSceneNow(0);
    DrawList list;
    list.collect(eng);
    const DrawItem* storage = list.items().data();
    list.collect(eng);
    EXPECT_EQ(list.items().data(), storage);
    EXPECT_EQ(list.items().size(), 5u);
}

TEST_F(DrawListTest, DrawKeysOrderObjectsAsTheDrawListDraws) {
    eng.loadSceneNow(0);
    DrawList list;
    list.collect(eng);
    for (size_t i = 1; i < list.items().size(); ++i)
        EXPECT_LT(drawKey(list.items()[i - 1].renderer->gameObject()), drawKey(list.items()[i].renderer->gameObject()))
            << list.items()[i].renderer->gameObject().name;

    struct Case {
        const char* below;
        const char* above;
    };
    const Case cases[] = {
        {"B", "B/Plain"},      // no renderer of its own: its parent's order, drawn after the parent
        {"B/Plain", "A/A3"},   // higher sortingOrder wins over a later place in the hierarchy
        {"Volume", "Back"},    // no renderer anywhere up the chain: below every drawn order
        {"A", "A/A1"},         // a child above its parent
    };
    for (const Case& c : cases) EXPECT_LT(drawKey(*eng.find(c.below)), drawKey(*eng.find(c.above))) << c.below;
}

TEST_F(DrawListTest, DeepHierarchiesStillGetKeys) {
    GameObject* o = &eng.createObject("L0");
    o->addComponent<SpriteRenderer>();
    for (int i = 1; i < 20; ++i) {
        std::string name = "L";
        name += std::to_string(i);  // g++ 12 at -O3 wrongly warns that "L" + std::to_string(i) may overlap
        o = &eng.createObject(name, o);
    }
    GameObject& sibling = eng.createObject("After");
    sibling.addComponent<SpriteRenderer>();
    EXPECT_LT(drawKey(*o), drawKey(sibling));
    EXPECT_EQ(drawKey(*o).length, DrawKey::kMaxDepth + 1);
}

}  // namespace
}  // namespace engine
