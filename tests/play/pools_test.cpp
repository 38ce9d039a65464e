/*
 * Checks how PoolManager hands out objects, times them and takes them back. The pool tests enter
 * the scene for empty pools, take objects directly or through taps, then step past the lifetime
 * and compare the pool's counts and the object pointers. Lifetimes follow scaled time, so a number
 * of frames stands for a span of seconds only while the time scale is 1. The template test at the
 * end needs no scene and loads from the shipped assets instead of the fixtures.
 */
#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "engine/core/object_tweens.h"
#include "game/play/CountDownForHitScore.h"
#include "game/play/PoolManager.h"
#include "play/play_test_support.h"

namespace {

engine::AssetRef<engine::Template> templ(const char* path) { return engine::AssetRef<engine::Template>(path); }

TEST_F(PlayTest, ExpiredEffectsAreReusedAndOnePoolHandsOutEitherTemplate) {
    enter();
    PoolManager& pools = *PoolManager::Instance;
    engine::GameObject* a = pools.take(pools.getEffectForTargetPool, templ("Prefabs/Effects/Effect_ClickGet_00"), {});
    engine::GameObject* b = pools.take(pools.getEffectForTargetPool, templ("Prefabs/Effects/Effect_ClickGet_01"), {});
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name, "Effect_ClickGet_00");
    EXPECT_EQ(b->name, "Effect_ClickGet_01");
    frames(60);  // both live 0.8 s
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pools.getEffectForTargetPool.countInactive(), 2u);
    // The slot says the plain effect; the pool hands out what it holds, the dog variant included.
    engine::GameObject* c = pools.take(pools.getEffectForTargetPool, templ("Prefabs/Effects/Effect_ClickGet_00"), {});
    engine::GameObject* d = pools.take(pools.getEffectForTargetPool, templ("Prefabs/Effects/Effect_ClickGet_00"), {});
    EXPECT_EQ(pools.getEffectForTargetPool.countAll(), 2u);
    // Which of the two comes back first is left open.
    EXPECT_TRUE((c == a && d == b) || (c == b && d == a));
}

// The burst of a find flies from the item found, whether the pool makes the effect or hands out an old one.
TEST_F(PlayTest, FoundEffectBurstsAtTheItemBothNewAndReused) {
    enter();
    // The scene is not entered again between the items, so the second round meets the effect the
    // first one left; a count still at 1 shows that it was reused.
    for (const char* item : {"Items/Target0", "Items/Part0"}) {
        SCOPED_TRACE(item);
        // Taken before the tap, so nothing the tap does to the item can shift the point compared
        // with.
        const engine::Vec2 at = obj(item).transform().position().xy();
        tap(item);
        ASSERT_EQ(PoolManager::Instance->getEffectForTargetPool.countAll(), 1u);
        engine::GameObject* effect = eng.find("Effect_ClickGet_00");
        ASSERT_NE(effect, nullptr);
        const auto& burst = effect->getComponent<engine::ParticleSystem>()->particles();
        ASSERT_FALSE(burst.empty());
        // tap() steps two frames, so the particles may already have flown a little; the 0.3 leaves
        // room for that.
        for (const engine::Particle& p : burst) EXPECT_LT((p.position - at).length(), 0.3f);
        frames(60);  // the effect expires and goes back to its pool
    }
}

TEST_F(PlayTest, TimeScaleZeroHoldsExpiryTimers) {
    enter();
    PoolManager& pools = *PoolManager::Instance;
    engine::GameObject* e = pools.take(pools.effectForTouchPool, templ("Prefabs/Effects/Effect_Touch_00"), {});
    eng.setTimeScale(0);
    // 600 frames would be 10 s at scale 1, far past the lifetime, which the 40 frames (about 0.67
    // s) further down are enough to end.
    frames(600);
    EXPECT_TRUE(e->activeSelf());
    eng.setTimeScale(1);
    frames(40);
    EXPECT_FALSE(e->activeSelf());
}

TEST_F(PlayTest, ScorePopUpGoesBackWithItsTweenStoppedWhereItStands) {
    enter();
    PoolManager& pools = *PoolManager::Instance;
    engine::GameObject* s = pools.take(pools.hitObjForStage10, templ("Prefabs/Item_stage_10_2s/hitObjForStage10"), {});
    ASSERT_NE(s, nullptr);
    bool completed = false;
    // The tween far outlasts the object: at 10 units a second it is near y = 8 when the 0.8 s are
    // over. A tween completed on return would leave y at 100, and one left running would move the
    // object during the 30 frames at the end.
    engine::tweenMove(*s, {0, 100, 0}, 10).setEase(engine::Ease::Linear).onComplete([&] { completed = true; });
    frames(60);  // lives 0.8 s
    EXPECT_FALSE(s->activeSelf());
    EXPECT_FALSE(completed);
    const float y = s->transform().position().y;
    EXPECT_GT(y, 0);
    EXPECT_LT(y, 100);
    frames(30);
    EXPECT_EQ(s->transform().position().y, y);
}

TEST_F(PlayTest, SunPartReturnsToItsPoolTheMomentItIsCollected) {
    enter();
    PoolManager& pools = *PoolManager::Instance;
    engine::GameObject* sun = pools.take(pools.makeSunPartStage12, templ("Prefabs/Common_target/get_sunPowe_01_putPool"), {4, -3, 0});
    ASSERT_NE(sun, nullptr);
    frames(1);
    const int parts = live().currentPart;
    tapWorld({4, -3});
    EXPECT_EQ(live().currentPart, parts + 1);
    // Only the two frames of the tap have passed, so the collecting itself returned the object,
    // and the next take hands out the same one.
    EXPECT_EQ(pools.makeSunPartStage12.countInactive(), 1u);
    EXPECT_EQ(pools.take(pools.makeSunPartStage12, templ("Prefabs/Common_target/get_sunPowe_01_putPool"), {}), sun);
}

TEST(PlayTemplates, EveryTemplateTheStageLoadsIsThere) {
    engine::Assets::setRoot(LOOKOUT_ASSET_DIR);
    for (const char* path :
         {"Prefabs/Effects/Effect_Touch_00", "Prefabs/Effects/Effect_Click_00", "Prefabs/Effects/Effect_ClickGet_00",
          "Prefabs/Effects/Effect_ClickGet_01", "Prefabs/Effects/Effect_hit_light", "Prefabs/Effects/Effect_hit_heavy",
          "Prefabs/Common_target/GetPartShow", "Prefabs/Common_target/GetStarShow", "Prefabs/Common_target/GetCatShow",
          "Prefabs/Common_target/GetDogShow", "Prefabs/Common_target/GetMagicStarShow",
          "Prefabs/Common_target/GetSunShow", "Prefabs/Common_target/get_sunPowe_01_putPool",
          "Prefabs/UI/WorldUI/TipsScene00", "Prefabs/Item_stage_10_2s/hitObjForStage10"}) {
        SCOPED_TRACE(path);
        EXPECT_NO_THROW(engine::Assets::loadTemplate(path));
    }
}

}  // namespace
