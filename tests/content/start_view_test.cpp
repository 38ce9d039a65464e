#include "content/content_flow_support.h"
#include <map>

#include "engine/frame/frame_builder.h"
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

// The world pictures of a screen's size or more (what costs a stage's entry), by picture and place.
std::multimap<std::string, engine::DrawRect> largeWorldPictures(const engine::DrawFrame& frame) {
    std::multimap<std::string, engine::DrawRect> out;
    for (const engine::DrawRequest& r : frame.requests)
        if (r.layer == engine::DrawLayer::World && !r.texture.empty() && r.rect.w * r.rect.h >= frame.screen.x * frame.screen.y)
            out.emplace(r.texture, r.rect);
    return out;
}

// While a stage waits to go live, the frame its pictures are got ready from must be the one it opens on:
// its camera where the stage's own start puts it, every large picture where the first frame draws it.
TEST_F(ContentFlowTest, WhileAStageWaitsToGoLiveItsOpeningFrameShowsTheWorldItsFirstFrameDraws) {
    int stages = 0;
    for (int build = 1; build <= 13; ++build) {
        if (!engine::Assets::hasScene(build)) continue;
        SCOPED_TRACE("stage " + std::to_string(build - 1));
        ++stages;
        auto load = eng.loadSceneAsync(build);
        load->allowActivation = false;
        eng.step(1.0 / 60);
        engine::Scene* next = eng.openingScene();
        ASSERT_NE(next, nullptr);
        engine::FrameBuilder opening, first;
        const auto expected = largeWorldPictures(opening.buildOpening(eng, *next));
        load->allowActivation = true;
        eng.step(1.0 / 60);
        ASSERT_EQ(&eng.activeScene(), next);
        const auto shown = largeWorldPictures(first.build(eng, false));
        ASSERT_FALSE(shown.empty());
        ASSERT_EQ(shown.size(), expected.size());
        for (auto s = shown.begin(), e = expected.begin(); s != shown.end(); ++s, ++e) {
            EXPECT_EQ(s->first, e->first);
            EXPECT_NEAR(s->second.x, e->second.x, 0.5f) << s->first;
            EXPECT_NEAR(s->second.y, e->second.y, 0.5f) << s->first;
            EXPECT_NEAR(s->second.w, e->second.w, 0.5f) << s->first;
            EXPECT_NEAR(s->second.h, e->second.h, 0.5f) << s->first;
        }
    }
    EXPECT_GE(stages, 2);
}

}  // namespace
