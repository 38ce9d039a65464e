/*
 * Drives touches through a running stage and checks which item, if any, reacts. One table piles
 * items on a single spot, orders them by sprite sorting order, taps there and compares the item
 * that reacted with the expected one. Another performs touches that must not count as taps, after
 * which the target and the pool of touch effects must be unchanged. Each row enters the stage
 * anew, because a taken item stays hidden and would spoil the next row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/play/CameraController.h"
#include "game/play/Click_HaveTips.h"
#include "game/play/PoolManager.h"
#include "play/play_test_support.h"

namespace {

// Where the dispatch cases pile their items up, clear of everything else in the fixture.
constexpr engine::Vec2 kSpot{4, -3};

struct DispatchCase {
    const char* name;
    std::vector<std::string> castOrder;  // items put on the spot, front-most first
    std::string handled;                 // the one item whose handler must run, or "" for none
    // Not the same as an empty `handled`: a tap on an untagged item runs no handler, yet it did
    // hit something, so no effect appears.
    bool emptyTapEffect;
};

class DispatchTest : public PlayTest {
protected:
    // Whether an item's handler ran: taken items are hidden, a character shows its bubble.
    bool handled(const std::string& name) {
        // A tapped character stays active, so its bubble flag is asked before falling back on the
        // hidden state.
        engine::GameObject& o = obj("Items/" + name);
        if (auto* c = o.getComponent<Click_HaveTips>()) return c->isShowTips;
        return !o.activeSelf();
    }
};

// With Char at order 100 and Target0 at 99 the target still wins, so being in front does not help
// across passes. Part0 and Target0 share a pass, and there the front one wins.
TEST_F(DispatchTest, OneHitIsHandledFirstPassBeatsSecondAndCastOrderDecidesWithinAPass) {
    const std::vector<DispatchCase> cases = {
        {"target over character", {"Target0", "Char"}, "Target0", false},
        {"character over target", {"Char", "Target0"}, "Target0", false},
        {"plain item over character", {"Plain", "Char"}, "Char", false},
        {"part over target", {"Part0", "Target0"}, "Part0", false},
        {"target over part", {"Target0", "Part0"}, "Target0", false},
        {"tool over shake-only", {"Loner", "Key"}, "Key", false},
        {"untagged item only", {"Plain"}, "", false},
        {"nothing at all", {}, "", true},
    };
    for (const DispatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        enter();
        // What is drawn on top is hit first.
        for (size_t i = 0; i < c.castOrder.size(); ++i) {
            engine::GameObject& item = obj("Items/" + c.castOrder[i]);
            // One z for the whole pile leaves sortingOrder to decide which item is in front.
            item.transform().setPosition({kSpot.x, kSpot.y, 0});
            auto* look = item.getComponent<engine::SpriteRenderer>();
            if (!look) look = &item.addComponent<engine::SpriteRenderer>();
            look->sortingOrder = 100 - static_cast<int>(i);
        }
        // The items were moved through their transforms, so the physics is told before the tap
        // looks for hits.
        engine::physics2D(eng).markChanged();
        tapWorld(kSpot);
        // Checks four names rather than just the expected one, so a tap that also runs the handler
        // of the item underneath fails.
        for (const std::string name : {"Target0", "Char", "Part0", "Key"})
            EXPECT_EQ(handled(name), name == c.handled) << name;
        PoolManager& pools = *PoolManager::Instance;
        EXPECT_EQ(pools.effectForTouchPool.countAll(), c.emptyTapEffect ? 1u : 0u);
    }
}

TEST_F(DispatchTest, EmptyTapEffectStandsAtTheTapPointWithDepthZero) {
    enter();
    tapWorld(kSpot);
    engine::GameObject* effect = eng.find("Effect_Touch_00");
    ASSERT_NE(effect, nullptr);
    EXPECT_NEAR(effect->transform().position().x, kSpot.x, 1e-3);
    EXPECT_NEAR(effect->transform().position().y, kSpot.y, 1e-3);
    EXPECT_EQ(effect->transform().position().z, 0.0f);
}

struct NotATap {
    const char* name;
    std::function<void(PlayTest&, engine::Vec2 screen)> touch;
};

TEST_F(DispatchTest, TouchesThatAreNotTapsLeaveTheTargetAlone) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<NotATap> cases = {
        {"finger that stays down after its first frame",
         [](PlayTest& t, engine::Vec2 s) {
             // The finger lands on an untagged item and slides onto the target.
             t.input().touchDown(0, t.screenOf(t.obj("Items/Plain").transform().position().xy()));
             // This frame uses up the landing on Plain; the move then reaches the target with a
             // finger already down.
             t.frames(1);
             t.input().touchMove(0, s);
             t.frames(3);
         }},
        {"second finger while the first is held",
         [](PlayTest& t, engine::Vec2 s) {
             t.input().touchDown(0, t.screenOf(t.obj("Items/Plain").transform().position().xy()));
             t.frames(2);
             t.input().touchDown(1, s);
             t.frames(1);
             t.input().touchUp(1, s);
             t.frames(1);
         }},
        {"over an interface element",
         [](PlayTest& t, engine::Vec2 s) {
             engine::GameObject& canvas = t.eng.createObject("Canvas");
             canvas.addComponent<engine::Canvas>();
             engine::GameObject& panel = t.eng.createObject("Panel", &canvas);
             auto& rect = panel.addComponent<engine::RectTransform>();
             rect.anchorMin = {0, 0};  // the whole screen
             rect.anchorMax = {1, 1};
             rect.sizeDelta = {0, 0};
             panel.addComponent<engine::Image>();
             t.frames(1);
             t.input().touchDown(0, s);
             t.frames(1);
         }},
        {"during a pinch",
         [](PlayTest& t, engine::Vec2 s) {
             CameraController::Instance->isZooming = true;
             t.input().touchDown(0, s);
             t.eng.step(PlayTest::kFrame);
         }},
        {"position not finite", [nan](PlayTest& t, engine::Vec2) {
             t.input().touchDown(0, {nan, nan});
             t.frames(2);
         }},
    };
    for (const NotATap& c : cases) {
        SCOPED_TRACE(c.name);
        enter();
        // The pinch row writes to CameraController::Instance, so the controller must exist before
        // the touch runs.
        engine::GameObject& camHolder = eng.createObject("Camera controller");
        camHolder.addComponent<CameraController>();
        eng.step(kFrame);
        c.touch(*this, screenOf(obj("Items/Target0").transform().position().xy()));
        EXPECT_TRUE(obj("Items/Target0").activeSelf());
        // A rejected touch must not fall through to the empty-tap effect either.
        EXPECT_EQ(PoolManager::Instance->effectForTouchPool.countAll(), 0u);
    }
}

}  // namespace
