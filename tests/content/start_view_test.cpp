#include "content/content_flow_support.h"
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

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

// Every stage in turn held waiting to go live, then live for one frame: `check` gets the frame its pictures
// are got ready from while it waits and its first live frame. The number of stages entered.
int enterEachStage(engine::Engine& eng,
                   const std::function<void(const engine::DrawFrame& opening, const engine::DrawFrame& first)>& check) {
    int stages = 0;
    for (int build = 1; build <= 13; ++build) {
        if (!engine::Assets::hasScene(build)) continue;
        SCOPED_TRACE("stage " + std::to_string(build - 1));
        ++stages;
        auto load = eng.loadSceneAsync(build);
        load->allowActivation = false;
        eng.step(1.0 / 60);
        engine::Scene* next = eng.openingScene();
        EXPECT_NE(next, nullptr);
        if (!next) return stages;
        engine::FrameBuilder opening, first;
        const engine::DrawFrame& waiting = opening.buildOpening(eng, *next);
        load->allowActivation = true;
        eng.step(1.0 / 60);
        EXPECT_EQ(&eng.activeScene(), next);
        check(waiting, first.build(eng, false));
    }
    return stages;
}

// While a stage waits to go live, the frame its pictures are got ready from must be the one it opens on:
// its camera where the stage's own start puts it, every large picture where the first frame draws it.
TEST_F(ContentFlowTest, WhileAStageWaitsToGoLiveItsOpeningFrameShowsTheWorldItsFirstFrameDraws) {
    const int stages = enterEachStage(eng, [](const engine::DrawFrame& opening, const engine::DrawFrame& first) {
        const auto expected = largeWorldPictures(opening);
        const auto shown = largeWorldPictures(first);
        ASSERT_FALSE(shown.empty());
        ASSERT_EQ(shown.size(), expected.size());
        for (auto s = shown.begin(), e = expected.begin(); s != shown.end(); ++s, ++e) {
            EXPECT_EQ(s->first, e->first);
            EXPECT_NEAR(s->second.x, e->second.x, 0.5f) << s->first;
            EXPECT_NEAR(s->second.y, e->second.y, 0.5f) << s->first;
            EXPECT_NEAR(s->second.w, e->second.w, 0.5f) << s->first;
            EXPECT_NEAR(s->second.h, e->second.h, 0.5f) << s->first;
        }
    });
    EXPECT_GE(stages, 2);
}

// The interface pictures over a twentieth of the screen or more that a frame draws: picture, shown width
// and height.
std::vector<std::tuple<std::string, float, float>> largeScreenPictures(const engine::DrawFrame& frame) {
    std::vector<std::tuple<std::string, float, float>> out;
    for (const engine::DrawRequest& r : frame.requests)
        if (r.layer == engine::DrawLayer::Screen && !r.texture.empty() && r.rect.w * r.rect.h * 20 >= frame.screen.x * frame.screen.y)
            out.emplace_back(r.texture, r.rect.w, r.rect.h);
    return out;
}

// On a first visit a stage's start shows more than its file does (the opening dialogue's box, stage 9's
// story): the frame its pictures are got ready from while it waits must hold those too, at their size.
TEST_F(ContentFlowTest, WhileAStageWaitsToGoLiveItsOpeningFrameHoldsTheInterfaceItsStartShows) {
    eng.loadSceneNow(0);  // the title holds the save records a first visit is told by
    eng.step(1.0 / 60);
    int boxes = 0;
    const int stages = enterEachStage(eng, [&](const engine::DrawFrame& opening, const engine::DrawFrame& first) {
        const auto prepared = largeScreenPictures(opening);
        for (const auto& [picture, w, h] : largeScreenPictures(first)) {
            boxes += picture == "Sprites/UI/dialogue_box.svg";
            const bool found = std::any_of(prepared.begin(), prepared.end(), [&](const auto& p) {
                return std::get<0>(p) == picture && std::abs(std::get<1>(p) - w) < 0.5f && std::abs(std::get<2>(p) - h) < 0.5f;
            });
            EXPECT_TRUE(found) << picture << " at " << w << "x" << h << " is shown by the first frame, not got ready";
        }
    });
    EXPECT_GE(stages, 2);
    EXPECT_GE(boxes, 2) << "the opening dialogues were not shown";
}

}  // namespace
