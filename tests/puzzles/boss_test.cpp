#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/play/PoolManager.h"
#include "game/puzzles/Click_Enemy.h"
#include "play/play_test_support.h"
#include "support/alloc_counter.h"

namespace {

// The boss arena under tests/fixtures/boss: a boss at the origin, a second "enemy" object (its hand) at
// (3, 0), and the bonus target, hidden, at (0, 3).
class BossTest : public PlayTest {
public:
    void SetUp() override {
        PlayTest::SetUp();
        engine::Assets::setRoot(std::string(LOOKOUT_TEST_FIXTURES) + "/boss");
    }
    Click_Enemy& boss() { return *Click_Enemy::Instance; }
    // A hit whose gap since the previous tap is `gap` seconds of game time.
    void hitAfter(float gap) {
        boss().lastClickTime = static_cast<float>(eng.time().time) - gap;
        boss().HitEnemy();
    }
    std::string picture() { return obj("Items/Boss").getComponent<engine::SpriteRenderer>()->sprite.path(); }
    const std::string& text(const char* path) { return obj(path).getComponent<engine::Text>()->text(); }
    float fill(const char* path) { return obj(path).getComponent<engine::Image>()->fillAmount(); }
};

struct BandRow {
    int streak;
    float dmg, start, end, speed, scale;
    const char* damageText;
};

// The first and last streak of every band.
const std::vector<BandRow> kBandEdges = {
    {0, 30, 0.70f, 1.25f, 1.00f, 0.007f, "100%"},  {4, 30, 0.70f, 1.25f, 1.00f, 0.007f, "100%"},
    {5, 35, 0.62f, 1.10f, 1.13f, 0.008f, "116%"},  {9, 35, 0.62f, 1.10f, 1.13f, 0.008f, "116%"},
    {10, 40, 0.54f, 0.97f, 1.27f, 0.009f, "133%"}, {14, 40, 0.54f, 0.97f, 1.27f, 0.009f, "133%"},
    {15, 50, 0.48f, 0.85f, 1.44f, 0.010f, "166%"}, {19, 50, 0.48f, 0.85f, 1.44f, 0.010f, "166%"},
    {20, 60, 0.42f, 0.75f, 1.63f, 0.011f, "200%"}, {29, 60, 0.42f, 0.75f, 1.63f, 0.011f, "200%"},
    {30, 75, 0.37f, 0.66f, 1.84f, 0.012f, "250%"}, {39, 75, 0.37f, 0.66f, 1.84f, 0.012f, "250%"},
    {40, 90, 0.33f, 0.58f, 2.08f, 0.013f, "300%"}, {49, 90, 0.33f, 0.58f, 2.08f, 0.013f, "300%"},
    {50, 110, 0.33f, 0.58f, 2.08f, 0.014f, "366%"}, {59, 110, 0.33f, 0.58f, 2.08f, 0.014f, "366%"},
    {60, 150, 0.29f, 0.51f, 2.35f, 0.015f, "500%"}, {250, 150, 0.29f, 0.51f, 2.35f, 0.015f, "500%"},
};

TEST_F(BossTest, HeavyAndLightHitsUseTheBandOfTheStreakTheyFollow) {
    for (const BandRow& row : kBandEdges) {
        SCOPED_TRACE(row.streak);
        enter();
        Click_Enemy& b = boss();
        b.currentHitNum = row.streak;
        hitAfter((row.start + row.end) / 2);  // inside the window: heavy
        EXPECT_FLOAT_EQ(b.dmg, row.dmg);
        EXPECT_FLOAT_EQ(b.startCheckTime, row.start);
        EXPECT_FLOAT_EQ(b.endCheckTime, row.end);
        EXPECT_FLOAT_EQ(b.currentHp, b.maxHP - row.dmg);
        EXPECT_EQ(b.currentHitNum, row.streak + 1);
        EXPECT_EQ(text("HUD/Streak"), std::to_string(row.streak + 1));  // after the increment
        EXPECT_TRUE(obj("HUD/Streak").activeSelf());
        EXPECT_EQ(text("HUD/Damage"), row.damageText);
        EXPECT_FLOAT_EQ(obj("Prompt").getComponent<engine::Animator>()->speed, row.speed);
        EXPECT_FLOAT_EQ(obj("HUD/Streak").transform().localScale().x, row.scale);
        EXPECT_EQ(obj("Items/Boss").getComponent<engine::Animator>()->currentState(), "Stage08_enemy_hit");

        b.currentHitNum = row.streak;
        const float before = b.currentHp;
        hitAfter(row.end + 0.3f);  // too late: light, with the band of the streak it ends
        EXPECT_FLOAT_EQ(b.currentHp, before - row.dmg);
        EXPECT_EQ(b.currentHitNum, 1);
        EXPECT_FALSE(obj("HUD/Streak").activeSelf());
        EXPECT_EQ(text("HUD/Damage"), row.damageText);
        EXPECT_EQ(obj("Items/Boss").getComponent<engine::Animator>()->currentState(), "Stage08_enemy_touch");
        EXPECT_EQ(obj("Prompt").getComponent<engine::Animator>()->currentState(), "stage08_hitHub");
    }
}

TEST_F(BossTest, TheWindowIsStrictAtBothEndsAndNarrowsWithTheStreak) {
    float lastWidth = 10;
    for (const BandRow& row : kBandEdges) {
        SCOPED_TRACE(row.streak);
        const Click_Enemy::HitBand& band = Click_Enemy::bandFor(row.streak);
        auto heavy = [&](float sinceLast) { return Click_Enemy::isHeavy(sinceLast, band.startCheckTime, band.endCheckTime); };
        EXPECT_FALSE(heavy(row.start));
        EXPECT_TRUE(heavy(std::nextafter(row.start, 2.0f)));
        EXPECT_TRUE(heavy(std::nextafter(row.end, 0.0f)));
        EXPECT_FALSE(heavy(row.end));
        const float width = band.endCheckTime - band.startCheckTime;
        EXPECT_LE(width, lastWidth);  // the 50-59 band keeps the 40-49 window
        lastWidth = width;
    }
}

TEST_F(BossTest, TheFirstTapIsMeasuredAgainstMinusOneSecondAndShowsTheHintOnce) {
    enter();
    ASSERT_LT(eng.time().time, 0.25);
    tap("Items/Boss");  // 1 s and a little after -1: inside the window
    EXPECT_EQ(boss().currentHitNum, 1);
    EXPECT_TRUE(obj("HUD/Streak").activeSelf());

    frames(20);
    enter();
    Click_Enemy& b = boss();
    ASSERT_GT(eng.time().time, 0.25);
    EXPECT_EQ(b.lastClickTime, -1);
    tap("Items/Boss");
    EXPECT_FALSE(obj("HUD/Streak").activeSelf());
    EXPECT_EQ(b.currentHitNum, 1);
    EXPECT_FLOAT_EQ(b.currentHp, b.maxHP - 30);
    EXPECT_TRUE(obj("Tips").activeSelf());
    EXPECT_FALSE(b.showHitTips);
    EXPECT_TRUE(obj("Prompt").activeSelf());
    EXPECT_EQ(obj("Tata").getComponent<engine::Animator>()->currentState(), "stage08_tata_atk");
    obj("Tips").setActive(false);
    tap("Items/Boss");
    EXPECT_FALSE(obj("Tips").activeSelf());
}

TEST_F(BossTest, TappingInRhythmBuildsTheStreakAndEachHitTakesAnEffectFromItsPool) {
    frames(20);
    enter();
    Click_Enemy& b = boss();
    tap("Items/Boss");  // light: the streak is 1
    for (int i = 0; i < 6; ++i) {
        frames(46);  // 48 frames from tap to tap: 0.8 s, inside the windows of the first bands
        tap("Items/Boss");
    }
    EXPECT_EQ(b.currentHitNum, 7);
    EXPECT_EQ(text("HUD/Streak"), "7");
    EXPECT_EQ(text("HUD/Damage"), "116%");  // the seventh tap was judged at a streak of 6
    PoolManager& pools = *PoolManager::Instance;
    EXPECT_EQ(pools.hitEnemyLightPool.countAll(), 1u);
    EXPECT_EQ(pools.hitEnemyHeavyPool.countAll(), 1u);  // each effect was back before the next hit
    const engine::Vec3 at = eng.find("Effect_hit_heavy")->transform().position();
    EXPECT_NEAR(at.x, 0, 1e-3);
    EXPECT_NEAR(at.y, 0, 1e-3);
    EXPECT_EQ(at.z, 0);

    frames(200);  // too late
    tap("Items/Boss");
    EXPECT_EQ(b.currentHitNum, 1);
}

TEST_F(BossTest, RegenerationAddsFiveASecondAndCanPassTheMaximumByLessThanFive) {
    enter();
    Click_Enemy& b = boss();
    b.currentHp = 990;
    frames(60 * 3 + 2);
    EXPECT_FLOAT_EQ(b.currentHp, 1000);  // 995, 1000, then no more
    b.currentHp = 998;
    frames(62);
    EXPECT_FLOAT_EQ(b.currentHp, 1003);
    frames(62);
    EXPECT_FLOAT_EQ(b.currentHp, 1003);
    EXPECT_FLOAT_EQ(fill("HUD/Hp"), 1);
    EXPECT_EQ(picture(), "Sprites/boss0.svg");
}

TEST_F(BossTest, ThePictureChangesAtEveryTenthOfHealthLost) {
    const std::vector<std::pair<float, int>> cases = {
        {1003, 0}, {900, 0}, {899, 1}, {800, 1}, {799, 2}, {700, 2}, {600, 3}, {500, 4}, {400, 5},
        {300, 6},  {200, 7}, {199, 8}, {100, 8}, {99, 9},   {1, 9},   {0, 10},  {-40, 10}};
    enter();
    Click_Enemy& b = boss();
    b.cancelInvoke("HealingHot");  // only the step under test changes health
    for (auto [hp, pic] : cases) {
        SCOPED_TRACE(hp);
        b.currentHp = hp;
        frames(1);
        EXPECT_EQ(picture(), "Sprites/boss" + std::to_string(pic) + ".svg");
        EXPECT_FLOAT_EQ(fill("HUD/Hp"), std::clamp(hp / 1000, 0.0f, 1.0f));
    }
}

TEST_F(BossTest, TheTrailingBarFallsAtTwoFifteenthsASecondAndJumpsUp) {
    enter();
    Click_Enemy& b = boss();
    b.cancelInvoke("HealingHot");
    b.currentHp = 500;
    frames(1);
    EXPECT_NEAR(fill("HUD/HpLight"), 1 - 2.0f / 15 / 60, 1e-5);
    frames(60 * 3);
    EXPECT_NEAR(fill("HUD/HpLight"), 1 - 2.0f / 15 * 181 / 60, 1e-4);
    frames(60 * 2);
    EXPECT_FLOAT_EQ(fill("HUD/HpLight"), 0.5f);  // never below the health bar
    b.currentHp = 800;
    frames(1);
    EXPECT_FLOAT_EQ(fill("HUD/HpLight"), 0.8f);
}

TEST_F(BossTest, AHitToZeroKillsTheBossOnceAndShowsTheBonusItem) {
    enter();
    Click_Enemy& b = boss();
    b.currentHp = 30;
    tap("Items/Boss");
    EXPECT_FLOAT_EQ(b.currentHp, 0);
    EXPECT_TRUE(obj("Items/Bonus").activeSelf());
    EXPECT_FALSE(obj("Prompt").activeSelf());
    EXPECT_FALSE(obj("Items/Boss").getComponent<engine::PolygonCollider2D>()->enabled());
    EXPECT_EQ(obj("Items/Boss").getComponent<engine::Animator>()->currentState(), "stage08_boss_dead");
    frames(60 * 3);
    EXPECT_FLOAT_EQ(b.currentHp, 0);  // regeneration stopped for good
    EXPECT_EQ(picture(), "Sprites/boss10.svg");

    tap("Items/Bonus");  // the bonus is the stage's one target: found, and the stage is cleared
    EXPECT_FALSE(obj("Items/Bonus").activeSelf());
    EXPECT_TRUE(live().isFinish);
    tap("Items/Hand");  // another "enemy" object still reaches the boss, but it dies only once
    EXPECT_FALSE(obj("Items/Bonus").activeSelf());
    EXPECT_FLOAT_EQ(b.currentHp, -30);
    const size_t effects = PoolManager::Instance->effectForTouchPool.countAll();
    tap("Items/Boss");  // its collider is off: the tap finds nothing
    EXPECT_EQ(PoolManager::Instance->effectForTouchPool.countAll(), effects + 1);
}

TEST_F(BossTest, EveryEntryStartsTheFightAtFullHealth) {
    enter();
    tap("Items/Boss");
    frames(46);
    tap("Items/Boss");
    ASSERT_EQ(boss().currentHitNum, 2);
    eng.loadSceneNow(0);
    frames(1);
    Click_Enemy& b = boss();
    EXPECT_FLOAT_EQ(b.currentHp, b.maxHP);
    EXPECT_EQ(b.currentHitNum, 0);
    EXPECT_EQ(b.lastClickTime, -1);
    EXPECT_TRUE(b.showHitTips);
    EXPECT_EQ(b.index, -1);
    EXPECT_EQ(saveText().find("currentHp"), std::string::npos);
}

TEST_F(BossTest, AHitAllocatesNothingOnceThePoolsAreWarm) {
    enter();
    Click_Enemy& b = boss();
    b.maxHP = b.currentHp = 1e9f;
    // Warm: the counter shown for a frame, and two effects of each kind out at once, as in a fast streak.
    hitAfter(5.0f);
    hitAfter(1.0f);
    frames(1);
    for (int i = 0; i < 2; ++i) {
        hitAfter(1.0f);
        hitAfter(1.0f);
        hitAfter(5.0f);
        hitAfter(5.0f);
        frames(60);  // the effects go back to their pools
    }
    testsupport::AllocationScope scope;
    hitAfter(1.0f);
    hitAfter(1.0f);
    hitAfter(5.0f);
    hitAfter(5.0f);
    EXPECT_EQ(scope.count(), 0u);
}

}  // namespace
