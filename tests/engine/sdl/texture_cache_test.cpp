#include "engine/backends/sdl/texture_cache.h"

#include <vector>

#include "sdl_test_support.h"

namespace {

using namespace engine;
using sdl_testing::CanvasTest;

SDL_Point sizeOf(SDL_Texture* t) {
    SDL_Point p{0, 0};
    SDL_QueryTexture(t, nullptr, nullptr, &p.x, &p.y);
    return p;
}

TEST(TextureBucketTest, BucketsCoverTheShownSizeWithLittleWaste) {
    int previous = 0;
    for (int shown = 1; shown <= TextureCache::kMaxSvgSide; ++shown) {
        int bucket = TextureCache::bucketSize(shown);
        ASSERT_GE(bucket, shown);
        ASSERT_LE(bucket, std::max(16.0, shown * 1.25)) << shown;
        ASSERT_GE(bucket, previous) << shown;
        previous = bucket;
    }
    EXPECT_EQ(TextureCache::bucketSize(100000), TextureCache::kMaxSvgSide);
}

class TextureCacheTest : public CanvasTest {};

TEST_F(TextureCacheTest, SvgIsRasterisedAtTheShownSizeAndReusedNearIt) {
    struct Case {
        int shown;
        bool reusesPrevious;
    };
    TextureCache cache(renderer());
    SDL_Texture* previous = nullptr;
    std::vector<Case> cases = {{100, false}, {100, true}, {103, true}, {180, false}, {64, false}, {400, false}};
    for (const Case& c : cases) {
        int loadsBefore = cache.loads();
        SDL_Texture* t = cache.get("quadrants.svg", c.shown, c.shown);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t == previous, c.reusesPrevious) << c.shown;
        EXPECT_EQ(cache.loads() - loadsBefore, c.reusesPrevious ? 0 : 1) << c.shown;
        SDL_Point size = sizeOf(t);
        EXPECT_EQ(size.x, TextureCache::bucketSize(c.shown)) << c.shown;
        EXPECT_EQ(size.y, TextureCache::bucketSize(c.shown)) << c.shown;
        previous = t;
    }
    // Going back to an earlier size finds its raster still cached.
    int loads = cache.loads();
    cache.get("quadrants.svg", 100, 100);
    EXPECT_EQ(cache.loads(), loads);
}

TEST_F(TextureCacheTest, SvgKeepsItsShapeWhenShownStretched) {
    TextureCache cache(renderer());
    SDL_Point size = sizeOf(cache.get("wide.svg", 160, 40));
    EXPECT_EQ(size.x, TextureCache::bucketSize(160));
    EXPECT_NEAR(size.y, size.x / 4, 2);
}

TEST_F(TextureCacheTest, PngIsDecodedOnceWhateverTheShownSize) {
    TextureCache cache(renderer());
    SDL_Texture* a = cache.get("quadrants.png", 10, 10);
    SDL_Texture* b = cache.get("quadrants.png", 500, 300);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(cache.loads(), 1);
    EXPECT_EQ(sizeOf(a).x, 8);
}

TEST_F(TextureCacheTest, MissingOrBrokenPicturesGiveNullAndAreNotRetried) {
    TextureCache cache(renderer());
    for (const char* path : {"nothing-here.svg", "nothing-here.png", "beep.wav"}) {
        EXPECT_EQ(cache.get(path, 32, 32), nullptr) << path;
        EXPECT_EQ(cache.get(path, 64, 64), nullptr) << path;
    }
    EXPECT_EQ(cache.loads(), 0);
    EXPECT_EQ(cache.count(), 0u);
}

TEST_F(TextureCacheTest, OldestRastersGoWhenOverBudget) {
    const std::size_t square = 64 * 64 * 4, wide = 64 * 16 * 4, png = 8 * 8 * 4;
    // Room for the square and the wide raster, not for the PNG as well.
    TextureCache cache(renderer(), square + wide + png / 2);
    cache.get("quadrants.svg", 64, 64);
    cache.get("quadrants.png", 0, 0);
    cache.get("quadrants.svg", 64, 64);  // now newer than the PNG
    cache.get("wide.svg", 64, 16);       // the budget forces one out: the PNG
    EXPECT_EQ(cache.bytes(), square + wide);
    int loads = cache.loads();
    cache.get("quadrants.svg", 64, 64);
    EXPECT_EQ(cache.loads(), loads);
    cache.get("quadrants.png", 0, 0);
    EXPECT_EQ(cache.loads(), loads + 1);
}

}  // namespace
