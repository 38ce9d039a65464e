// The dog spawner over long seeded runs: show points avoid the latest ones, the gold and metal dogs come by
// chance or by their pity counters, within their caps.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "minigame/minigame_test_support.h"

namespace {

struct Spawn {
    std::string kind;  // the template's root name: normal, gold or metal
    engine::Vec3 at;
    int goldBoneAdd, metalDogAdd;
    int goldBefore, metalBefore;  // the pity counters before this spawn
    int capsLeftGold, capsLeftMetal;
};

}  // namespace

class DogSpawnTest : public DogRunTest {
protected:
    // Runs the clock for `secondsOfRun`, tapping nothing, and notes every dog the frame it appears.
    std::vector<Spawn> run(double secondsOfRun, const std::function<void(Click_NaughtyDog&)>& onSpawn = {}) {
        game().stageTime = static_cast<float>(secondsOfRun) + 1;
        closeBanner();
        std::vector<Spawn> spawns;
        std::set<std::pair<uint32_t, uint32_t>> seen;  // by handle: a destroyed dog's memory is reused
        int gold = 0, metal = 0;
        for (int f = 0; f < static_cast<int>(secondsOfRun * 60); ++f) {
            const int goldLeft = game().maxGoldDog - game().currentGoldDog;
            const int metalLeft = game().maxMetalDog - game().currentMetalDog;
            frames(1);
            for (Click_NaughtyDog* d : dogs()) {
                const engine::Handle h = d->gameObject().handle();
                if (!seen.insert({h.index, h.generation}).second) continue;
                spawns.push_back({d->gameObject().parent()->name, d->transform().position(), game().goldBoneAdd,
                                  game().metalDogAdd, gold, metal, goldLeft, metalLeft});
                if (onSpawn) onSpawn(*d);
            }
            gold = game().goldBoneAdd;
            metal = game().metalDogAdd;
        }
        return spawns;
    }
};

TEST_F(DogSpawnTest, AShowPointIsNeverOneOfTheLatestOnes) {
    const std::vector<Spawn> spawns = run(120);
    ASSERT_GT(spawns.size(), 100u);
    const size_t window = static_cast<size_t>(game().maxDogNum);  // no dog is found: the band never moves
    for (size_t i = 1; i < spawns.size(); ++i)
        for (size_t back = 1; back <= window && back <= i; ++back) {
            const engine::Vec3 a = spawns[i].at, b = spawns[i - back].at;
            EXPECT_FALSE(a.x == b.x && a.y == b.y) << "spawn " << i << " reuses the point of spawn " << i - back;
        }
}

TEST_F(DogSpawnTest, PityCountersForceTheSpecialDogsAndCapsStopThem) {
    // Untapped gold dogs never count against their cap; tapped metal dogs do.
    int metalTapped = 0;
    const std::vector<Spawn> spawns = run(400, [&](Click_NaughtyDog& d) {
        if (d.dogID == Click_NaughtyDog::kMetal) {
            d.ClickDog();
            ++metalTapped;
        }
    });
    std::map<std::string, int> kinds;
    bool forcedGold = false;
    for (size_t i = 0; i < spawns.size(); ++i) {
        const Spawn& s = spawns[i];
        ++kinds[s.kind];
        SCOPED_TRACE("spawn " + std::to_string(i) + " " + s.kind);
        if (s.kind == "gold") {
            EXPECT_GT(s.capsLeftGold, 0);
            EXPECT_EQ(s.goldBoneAdd, 0);
            // A forced gold dog went through the ordinary branch, so it still counts for the metal one.
            const bool forced = s.metalDogAdd == s.metalBefore + 1;
            EXPECT_TRUE(forced || s.metalDogAdd == s.metalBefore);
            if (forced) {
                EXPECT_EQ(s.goldBefore, MiniGame_findDog::kPityThreshold - 1);
            }
            forcedGold = forcedGold || forced;
        } else if (s.kind == "metal") {
            EXPECT_GT(s.capsLeftMetal, 0);
            EXPECT_EQ(s.metalDogAdd, 0);
        } else {
            // Either an ordinary first pick (both counters up) or a capped special pick (its counter cleared).
            const bool ordinary = s.goldBoneAdd == s.goldBefore + 1 && s.metalDogAdd == s.metalBefore + 1;
            const bool cappedGold = s.goldBoneAdd == 0 && s.metalDogAdd == s.metalBefore;
            const bool cappedMetal = s.metalDogAdd == 0 && s.goldBoneAdd == s.goldBefore;
            EXPECT_TRUE(ordinary || cappedGold || cappedMetal);
            if (s.capsLeftGold > 0) {
                EXPECT_LT(s.goldBoneAdd, MiniGame_findDog::kPityThreshold);
            }
            if (s.capsLeftMetal > 0) {
                EXPECT_LT(s.metalDogAdd, MiniGame_findDog::kPityThreshold);
            }
        }
    }
    EXPECT_TRUE(forcedGold) << "no gold dog came by its pity counter in a long run";
    EXPECT_EQ(kinds["metal"], game().maxMetalDog) << "the metal cap is reached and never passed";
    EXPECT_EQ(game().currentMetalDog, metalTapped);
    EXPECT_GT(kinds["gold"], 1) << "untapped gold dogs leave their cap free";
    EXPECT_GE(game().metalDogAdd, MiniGame_findDog::kPityThreshold) << "a capped counter grows without effect";
}

TEST_F(DogSpawnTest, TheSameSeedSpawnsTheSameDogsAtTheSamePoints) {
    const std::vector<Spawn> first = run(30);
    eng.random().seed(7);
    eng.loadSceneNow(0);
    eng.step(kFrame);
    const std::vector<Spawn> second = run(30);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].kind, second[i].kind);
        EXPECT_EQ(first[i].at.x, second[i].at.x);
        EXPECT_EQ(first[i].at.y, second[i].at.y);
    }
}
