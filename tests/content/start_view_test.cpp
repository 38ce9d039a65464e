#include "content/content_flow_support.h"
#include "engine/physics/collider_2d.h"

namespace {

// At a stage's start view nothing the player can tap may lie under the HUD: a tap there would press the
// HUD's button instead (the bag, the pause) or land on a picture that hides the item.
TEST_F(ContentFlowTest, AtEveryStagesStartViewNoItemOnScreenLiesUnderTheHud) {
    int stages = 0;
    for (int build = 1; build <= 13; ++build) {
        if (!engine::Assets::hasScene(build)) continue;
        SCOPED_TRACE("stage " + std::to_string(build - 1));
        ++stages;
        eng.loadSceneNow(build);
        play("frames 5\n");
        const engine::GameObject* items = eng.find("Items");
        ASSERT_NE(items, nullptr);
        ASSERT_FALSE(hudRects().empty());
        const engine::Vec2 size = screenSize();
        for (const auto& item : items->children()) {
            if (!item->activeInHierarchy() || !item->getComponent<engine::Collider2D>()) continue;
            const engine::Vec2 at = screenOf(*item);
            if (at.x < 0 || at.y < 0 || at.x > size.x || at.y > size.y) continue;  // found by panning
            EXPECT_TRUE(visibleAndClear(at)) << item->name << " lies under the HUD or at the screen's edge at "
                                             << at.x << " " << at.y;
        }
    }
    EXPECT_GE(stages, 2);
}

}  // namespace
