/*
 * Runs a cache keyed by strings through short scripts of insertions, lookups and rounds, then
 * checks which keys remain and how many bytes they are charged. The costs are small round numbers,
 * so each total can be added up by hand. A find counts as a use, which makes the order of lookups
 * part of each script.
 */
#include "engine/backends/sdl/lru_cache.h"

#include <gtest/gtest.h>

namespace {

using engine::LruCache;

TEST(LruCacheTest, LeastRecentlyUsedGoFirstWhenOverBudget) {
    LruCache<int> cache(30);
    cache.insert("a", 1, 10);
    cache.insert("b", 2, 10);
    cache.insert("c", 3, 10);
    ASSERT_NE(cache.find("a"), nullptr);  // now b is the oldest
    // A fourth ten would make 40 against a budget of 30, so one entry has to go.
    cache.insert("d", 4, 10);
    EXPECT_EQ(cache.find("b"), nullptr);
    for (const char* kept : {"a", "c", "d"}) EXPECT_NE(cache.find(kept), nullptr) << kept;
    EXPECT_EQ(cache.bytes(), 30u);
}

TEST(LruCacheTest, ReplacingAKeyCountsItsBytesOnce) {
    LruCache<int> cache(100);
    cache.insert("a", 1, 40);
    // 40 and 50 together would still fit in 100, so a total of 50 comes from replacing the entry
    // and not from evicting it.
    cache.insert("a", 2, 50);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.bytes(), 50u);
    EXPECT_EQ(*cache.find("a"), 2);
}

TEST(LruCacheTest, TheNewestValueStaysEvenAloneOverBudget) {
    LruCache<int> cache(10);
    cache.insert("small", 1, 5);
    cache.insert("huge", 2, 500);
    EXPECT_EQ(cache.size(), 1u);
    ASSERT_NE(cache.find("huge"), nullptr);
    cache.clear();
    EXPECT_EQ(cache.bytes(), 0u);
    EXPECT_EQ(cache.find("huge"), nullptr);
}

TEST(LruCacheTest, OnlyTheValuesUsedSinceTheNewRoundStay) {
    LruCache<int> cache(100);
    cache.insert("old", 1, 10);
    cache.insert("used", 2, 10);
    cache.newRound();
    ASSERT_NE(cache.find("used"), nullptr);
    cache.insert("new", 3, 10);
    cache.dropUnusedThisRound();
    EXPECT_EQ(cache.find("old"), nullptr);
    EXPECT_NE(cache.find("used"), nullptr);
    EXPECT_NE(cache.find("new"), nullptr);
    EXPECT_EQ(cache.bytes(), 20u);
    // One use protects a value for its own round: with nothing touched after this call, the next
    // drop empties the cache.
    cache.newRound();
    cache.dropUnusedThisRound();
    EXPECT_EQ(cache.size(), 0u);
}

TEST(LruCacheTest, AValueKeptWhileUsedGoesAfterARoundWithoutAUseAndOthersStay) {
    LruCache<int> cache(100);
    cache.insert("picture", 1, 10);
    cache.insert("seen tile", 2, 10, true);
    // The final true marks a value as kept while used. "picture" lacks it and so survives the drop
    // although it was not looked up either.
    cache.insert("passed tile", 3, 10, true);
    cache.newRound();
    ASSERT_NE(cache.find("seen tile"), nullptr);
    cache.dropUnusedWhileUsed();
    EXPECT_NE(cache.find("picture"), nullptr);
    EXPECT_NE(cache.find("seen tile"), nullptr);
    EXPECT_EQ(cache.find("passed tile"), nullptr);
    EXPECT_EQ(cache.bytes(), 20u);
}

TEST(LruCacheTest, AValueUsedThisRoundIsToldApartAndOneErasedByKeyGivesBackItsBytes) {
    LruCache<int> cache(100);
    cache.insert("used", 1, 10);
    cache.insert("idle", 2, 30);
    cache.newRound();
    ASSERT_NE(cache.find("used"), nullptr);
    EXPECT_TRUE(cache.usedThisRound("used"));
    EXPECT_FALSE(cache.usedThisRound("idle"));
    EXPECT_FALSE(cache.usedThisRound("never there"));
    cache.erase("idle");
    cache.erase("never there");
    EXPECT_FALSE(cache.contains("idle"));
    EXPECT_EQ(cache.bytes(), 10u);
    EXPECT_EQ(cache.size(), 1u);
}

}  // namespace
