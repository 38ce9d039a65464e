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
    cache.insert("d", 4, 10);
    EXPECT_EQ(cache.find("b"), nullptr);
    for (const char* kept : {"a", "c", "d"}) EXPECT_NE(cache.find(kept), nullptr) << kept;
    EXPECT_EQ(cache.bytes(), 30u);
}

TEST(LruCacheTest, ReplacingAKeyCountsItsBytesOnce) {
    LruCache<int> cache(100);
    cache.insert("a", 1, 40);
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

}  // namespace
