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

// A frame that shows the picture once at each of these sides, in screen pixels.
DrawFrame showing(const std::string& path, const std::vector<int>& sides) {
    DrawFrame frame;
    frame.screen = {1000, 1000};
    for (int side : sides) frame.add(DrawKind::Picture, DrawLayer::Screen, {0, 0, float(side), float(side)}).texture = path;
    return frame;
}

// The picture get() gives once the raster it asks for is made (a stand-in may come first).
SDL_Texture* drawnOnceMade(TextureCache& cache, const std::string& path, int side) {
    const SDL_Point raster = cache.rasterFor(path, side, side);
    SDL_Texture* t = nullptr;
    const bool made = sdl_testing::waitFor([&] {
        t = cache.get(path, side, side);
        return t && sizeOf(t).x == raster.x && sizeOf(t).y == raster.y;
    });
    return made ? t : nullptr;
}

TEST_F(TextureCacheTest, ASteadySizeIsRasterisedExactlyAndAChangingOneSharesABucket) {
    struct Step {
        int shown, raster;
        bool newRaster;
    };
    const int bucket = TextureCache::bucketSize(103);
    ASSERT_EQ(TextureCache::bucketSize(111), bucket);
    // Shown at 100, then tweened through 103-111 (one bucket), then at rest at 111: its exact raster once it
    // rested long enough that it is not one pause of an animation.
    std::vector<Step> steps = {{100, 100, true}, {100, 100, false}, {103, bucket, true}, {107, bucket, false}, {111, bucket, false}};
    for (int rest = 1; rest < TextureCache::kSettleFrames - 1; ++rest) steps.push_back({111, bucket, false});
    steps.insert(steps.end(), {{111, 111, true}, {111, 111, false}});
    TextureCache cache(renderer());
    SDL_Texture* previous = nullptr;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        cache.beginFrame(showing("quadrants.svg", {step.shown}), 1, 1);
        EXPECT_EQ(cache.rasterFor("quadrants.svg", step.shown, step.shown).x, step.raster) << "step " << i;
        SDL_Texture* t = drawnOnceMade(cache, "quadrants.svg", step.shown);
        ASSERT_NE(t, nullptr) << "step " << i;
        EXPECT_EQ(sizeOf(t).x, step.raster) << "step " << i;
        EXPECT_EQ(sizeOf(t).y, step.raster) << "step " << i;
        EXPECT_EQ(t != previous, step.newRaster) << "step " << i;
        previous = t;
    }
    // The rasters of the sizes it left go once a frame passed without them.
    cache.beginFrame(showing("quadrants.svg", {111}), 1, 1);
    EXPECT_EQ(cache.count(), 1u);
    EXPECT_EQ(cache.bytes(), std::size_t(111 * 111 * 4));
}

TEST_F(TextureCacheTest, TwoSteadySizesOfOnePictureKeepBothRasters) {
    TextureCache cache(renderer());
    for (int frame = 0; frame < 3; ++frame) {
        cache.beginFrame(showing("quadrants.svg", {90, 80}), 1, 1);
        EXPECT_EQ(sizeOf(drawnOnceMade(cache, "quadrants.svg", 90)).x, 90);
        EXPECT_EQ(sizeOf(drawnOnceMade(cache, "quadrants.svg", 80)).x, 80);
    }
    EXPECT_EQ(cache.count(), 2u);
    EXPECT_EQ(cache.loads(), 2);
}

TEST_F(TextureCacheTest, APictureGetsARasterOfTheSizeItIsShownAt) {
    TextureCache cache(renderer());
    for (int shown : {100, 103, 180, 64}) {
        const SDL_Point size = sizeOf(cache.get("quadrants.svg", shown, shown));
        EXPECT_EQ(size.x, shown);
        EXPECT_EQ(size.y, shown);
    }
    // Going back to an earlier size finds its raster still cached.
    int loads = cache.loads();
    cache.get("quadrants.svg", 100, 100);
    EXPECT_EQ(cache.loads(), loads);
}

TEST_F(TextureCacheTest, SvgKeepsItsShapeWhenShownStretched) {
    TextureCache cache(renderer());
    SDL_Point size = sizeOf(cache.get("wide.svg", 160, 40));
    EXPECT_EQ(size.x, 160);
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

// Held in the window's channel order, so the software renderer copies them without reordering each pixel;
// see-through ones keep their alpha.
TEST_F(TextureCacheTest, PicturesAreHeldInTheWindowsChannelOrder) {
    TextureCache cache(renderer());
    auto formatOf = [](SDL_Texture* t) {
        Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
        SDL_QueryTexture(t, &format, nullptr, nullptr, nullptr);
        return format;
    };
    EXPECT_EQ(formatOf(cache.get("quadrants.svg", 40, 40)), Uint32(SDL_PIXELFORMAT_RGB888));
    SDL_Texture* lanterns = cache.get("lanterns.svg", 200, 150);
    EXPECT_EQ(formatOf(lanterns), Uint32(SDL_PIXELFORMAT_ARGB8888));
    // Reordered, the colours stay: the lantern's orange, the panel's blue, and nothing where it is clear.
    SDL_SetTextureBlendMode(lanterns, SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer(), lanterns, nullptr, nullptr);
    SurfacePtr f = frame();
    const SDL_Color orange = sdl_testing::pixelAt(f.get(), 24, 24), blue = sdl_testing::pixelAt(f.get(), 104, 78);
    EXPECT_TRUE(sdl_testing::near(orange, SDL_Color{0xff, 0xa0, 0x20, 255}, 2)) << sdl_testing::describe(orange);
    EXPECT_TRUE(sdl_testing::near(blue, SDL_Color{0x20, 0x40, 0xff, 255}, 2)) << sdl_testing::describe(blue);
    EXPECT_TRUE(sdl_testing::near(sdl_testing::pixelAt(f.get(), 150, 20), kBlack, 0));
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
