/*
 * Checks that a coverage map, which sorts the blocks of a picture into visible, opaque and mixed
 * rectangles, describes its pixels correctly and that drawing by it gives the same frame as
 * drawing the whole picture. Hand-made and random surfaces go through PictureCoverage::of and are
 * compared with the map pixel by pixel. A fixture then draws one picture through textures with no
 * map, the right map and a deliberately wrong map, so the frames show both that the result is
 * right and whether the map was used. Last, the texture cache is asked for pictures of several
 * sizes to see which of them carry a map.
 */
#include "engine/backends/sdl/picture_coverage.h"

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/backends/sdl/clip_boxes.h"
#include "engine/backends/sdl/painter.h"
#include "engine/backends/sdl/texture_cache.h"
#include "sdl_test_support.h"

namespace {

using namespace engine;
using sdl_testing::CanvasTest;
constexpr int kBlock = PictureCoverage::kBlock;

// The format has four bytes a pixel and an alpha channel, which put and alphaAt both rely on.
SurfacePtr transparentSurface(int w, int h) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(s.get(), nullptr, 0);
    return s;
}

void put(SDL_Surface* s, int x, int y, SDL_Color c) {
    // The pitch is in bytes, so dividing the row offset by 4 turns it into an index of 32-bit
    // pixels; rows may be longer than the width.
    static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
}

Uint8 alphaAt(const SDL_Surface* s, int x, int y) {
    return Uint8((static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x] & s->format->Amask) >> s->format->Ashift);
}

// How many of the rectangles hold the pixel.
int holding(const std::vector<SDL_Rect>& rects, int x, int y) {
    int n = 0;
    // Right and bottom edges are exclusive, so a pixel on the border of two touching rectangles
    // counts once: with x = 0 and w = 8, columns 0 to 7 are inside and 8 belongs to the next.
    for (const SDL_Rect& r : rects) n += x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
    return n;
}

// What every map must hold to: each pixel that shows lies in exactly one visible rectangle and in exactly
// one of the opaque and mixed ones; a pixel in an opaque rectangle is opaque; nothing lies outside the picture.
void expectCoversExactly(const PictureCoverage& map, const SDL_Surface* s, const std::string& what) {
    // An ASSERT that fails here leaves only this helper, and the calling test goes on.
    for (const auto* rects : {&map.visible(), &map.opaque(), &map.mixed()})
        for (const SDL_Rect& r : *rects)
            ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= s->w && r.y + r.h <= s->h) << what;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const int visible = holding(map.visible(), x, y), opaque = holding(map.opaque(), x, y);
            // With visible at most 1, the equality below means that a shown pixel is in one opaque
            // or one mixed rectangle, never both, and that a pixel outside the visible rectangles
            // is in neither.
            const int split = opaque + holding(map.mixed(), x, y);
            ASSERT_LE(visible, 1) << what << ": rectangles overlap at " << x << "," << y;
            ASSERT_EQ(split, visible) << what << ": opaque and mixed differ from visible at " << x << "," << y;
            // Checked in one direction only: a transparent pixel may lie in a visible rectangle,
            // because a block with a single showing pixel is kept whole.
            if (alphaAt(s, x, y) != 0) {
                ASSERT_EQ(visible, 1) << what << ": a pixel that shows is left out at " << x << "," << y;
            }
            if (opaque) {
                ASSERT_EQ(alphaAt(s, x, y), 255) << what << ": see-through pixel in an opaque block at " << x << "," << y;
            }
        }
}

TEST(PictureCoverageTest, BlocksAreSortedAndNeighboursMerged) {
    // 7 x 4 blocks, the last column 8 pixels wide and the last row 4 high.
    SurfacePtr s = transparentSurface(6 * kBlock + 8, 3 * kBlock + 4);
    // Covers block columns 1 and 2 in rows 0 and 1, so four opaque blocks have to come back as one
    // merged rectangle.
    SDL_Rect square{kBlock, 0, 2 * kBlock, 2 * kBlock};
    SDL_FillRect(s.get(), &square, SDL_MapRGBA(s->format, 200, 10, 10, 255));
    put(s.get(), 4 * kBlock + 2, kBlock + 8, {0, 0, 255, 255});             // one opaque pixel: a mixed block
    put(s.get(), s->w - 1, s->h - 1, {0, 255, 0, 1});                       // the faintest pixel still shows
    put(s.get(), 2 * kBlock, 2 * kBlock, {0, 255, 0, 128});                 // under the square, a row down
    // With 0 as the second argument even pictures as small as these get a map, while the default
    // turns down one of 200 by 100 in a later test.
    std::unique_ptr<PictureCoverage> map = PictureCoverage::of(s.get(), 0);
    ASSERT_NE(map, nullptr);
    expectCoversExactly(*map, s.get(), "fixture");
    const std::vector<SDL_Rect> opaque = map->opaque();
    ASSERT_EQ(opaque.size(), 1u);
    EXPECT_TRUE(SDL_RectEquals(&opaque[0], &square));
    // The lone pixels fall in blocks (4, 1), (6, 3) and (2, 2), none touching another, which gives
    // three mixed rectangles. The last one touches the opaque square from below yet stays apart
    // from it, so visible holds 3 + 1 = 4.
    EXPECT_EQ(map->mixed().size(), 3u);
    EXPECT_EQ(map->visible().size(), 4u);
    EXPECT_EQ(holding(map->visible(), s->w - 1, s->h - 1), 1);
    EXPECT_EQ(holding(map->visible(), 0, 0), 0);
}

TEST(PictureCoverageTest, RandomPicturesAreCoveredExactly) {
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        // The generator gives the same numbers for a seed on any platform, and the seed is in the
        // failure messages, so a failing picture can be made again.
        std::mt19937 random(seed);
        const int w = 100 + int(random() % 200), h = 60 + int(random() % 150);
        SurfacePtr s = transparentSurface(w, h);
        // Blocks-sized patches, some opaque, some faint, and lone pixels anywhere.
        for (int i = 0; i < 12; ++i) {
            // A patch may run past the right or bottom edge, where SDL_FillRect clips it. That
            // also produces opaque areas ending in the narrower blocks at the border.
            SDL_Rect patch{int(random() % w), int(random() % h), 1 + int(random() % (2 * kBlock)), 1 + int(random() % (2 * kBlock))};
            // Patches 0, 3, 6 and 9 get an alpha from 1 to 254, the others 255. Filling overwrites
            // instead of blending, so a faint patch can turn part of an earlier opaque one
            // see-through.
            SDL_FillRect(s.get(), &patch, SDL_MapRGBA(s->format, 90, 90, 90, i % 3 ? 255 : Uint8(1 + random() % 254)));
        }
        for (int i = 0; i < 8; ++i) put(s.get(), int(random() % w), int(random() % h), {1, 2, 3, Uint8(1 + random() % 255)});
        std::unique_ptr<PictureCoverage> map = PictureCoverage::of(s.get(), 0);
        ASSERT_NE(map, nullptr) << seed;
        expectCoversExactly(*map, s.get(), "seed " + std::to_string(seed));
    }
}

// A map pays off by skipping empty blocks or by copying opaque ones without blending. When all
// blocks are of one showing kind there is nothing to sort, and null is the expected answer.
TEST(PictureCoverageTest, PicturesAMapWouldNotSpeedUpGetNone) {
    SurfacePtr small = transparentSurface(200, 100);
    EXPECT_EQ(PictureCoverage::of(small.get()), nullptr) << "below the size worth a map";
    SurfacePtr noAlpha(SDL_CreateRGBSurfaceWithFormat(0, 400, 300, 32, SDL_PIXELFORMAT_RGB888));
    EXPECT_EQ(PictureCoverage::of(noAlpha.get(), 0), nullptr);
    SurfacePtr faint = transparentSurface(400, 300);
    SDL_FillRect(faint.get(), nullptr, SDL_MapRGBA(faint->format, 9, 9, 9, 40));
    EXPECT_EQ(PictureCoverage::of(faint.get(), 0), nullptr) << "every block blended";
    SDL_FillRect(faint.get(), nullptr, SDL_MapRGBA(faint->format, 9, 9, 9, 255));
    EXPECT_EQ(PictureCoverage::of(faint.get(), 0), nullptr) << "every block opaque";
    EXPECT_EQ(PictureCoverage::of(nullptr), nullptr);
    // Builds on the opaque fill just above: one see-through pixel makes the first block mixed, and
    // the same surface now has two kinds of block.
    put(faint.get(), 0, 0, {9, 9, 9, 40});
    EXPECT_NE(PictureCoverage::of(faint.get(), 0), nullptr) << "one blended block among opaque ones";
}

// A picture of transparent, opaque, faint and graded blocks, drawn whole and by its map over a busy
// background: the two frames must be the same pixel for pixel.
class CoveredCopyTest : public CanvasTest {
protected:
    static constexpr int kW = 7 * kBlock + 12, kH = 5 * kBlock + 5;
    CoveredCopyTest() {
        picture = transparentSurface(kW, kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const int column = x / kBlock, row = y / kBlock;
                // Spreads the four kinds so that neighbours differ: along row 0 the columns give
                // 0, 3, 2, 1 and then repeat, and down column 0 the rows give 0, 1, 2, 3. Kind 0
                // stays transparent.
                const int kind = (column * 3 + row * 5) % 4;
                const Uint8 r = Uint8(x * 7), g = Uint8(y * 11), b = Uint8(x * y);
                if (kind == 1) put(picture.get(), x, y, {r, g, b, 255});
                // The alpha runs through the whole range from 0 to 255, so rounding differences in
                // blending would show up at many strengths.
                if (kind == 2) put(picture.get(), x, y, {r, g, b, Uint8((x * 13 + y * 3) % 256)});
                if (kind == 3 && (x + y) % 9 == 0) put(picture.get(), x, y, {r, g, b, 200});
            }
        whole = texture(picture.get());
        map = PictureCoverage::of(picture.get(), 0);
        mapped = texture(picture.get());
        attachCoverage(mapped.get(), map.get());
        // A map that leaves out all but one block: drawn by it, the picture loses pixels.
        SurfacePtr oneBlock = transparentSurface(kW, kH);
        put(oneBlock.get(), kW - 1, kH - 1, {1, 1, 1, 255});
        wrongMap = PictureCoverage::of(oneBlock.get(), 0);
        misMapped = texture(picture.get());
        attachCoverage(misMapped.get(), wrongMap.get());

        SurfacePtr busy(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) put(busy.get(), x, y, {Uint8(x * 3), Uint8(255 - y * 2), Uint8(x ^ y), 255});
        background = texture(busy.get());
    }
    TexturePtr texture(SDL_Surface* s) {
        TexturePtr t(SDL_CreateTextureFromSurface(renderer(), s));
        SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
        return t;
    }
    // The background is copied without blending, so it replaces the previous frame and each
    // drawing starts from the same pixels. The scale applies to the quad alone and is put back to
    // 1 before the frame is read.
    SurfacePtr drawn(SDL_Texture* t, const SDL_FRect& rect, const QuadStyle& style, float scale, bool onWholePixels) {
        SDL_SetTextureBlendMode(background.get(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer(), background.get(), nullptr, nullptr);
        SDL_RenderSetScale(renderer(), scale, scale);
        painter.drawQuad(t, rect, style, onWholePixels);
        SDL_RenderSetScale(renderer(), 1, 1);
        return frame();
    }
    // Compares row by row because the bytes between the end of a row and the pitch are not picture
    // data. Both surfaces must have the same size and four bytes a pixel.
    static bool same(const SDL_Surface* a, const SDL_Surface* b) {
        for (int y = 0; y < a->h; ++y)
            if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                            static_cast<const Uint8*>(b->pixels) + y * b->pitch, std::size_t(a->w) * 4) != 0)
                return false;
        return true;
    }

    SurfacePtr picture;
    // Declared before the textures and so destroyed after them; the textures are given these maps
    // as bare pointers.
    std::unique_ptr<PictureCoverage> map, wrongMap;
    TexturePtr whole, mapped, misMapped, background;
    Painter painter{renderer()};
};

TEST_F(CoveredCopyTest, APictureDrawnByItsMapIsTheSameAsItsWholeCopy) {
    // Without a map holding both opaque and mixed parts, the comparisons below would pass without
    // testing the drawing by map.
    ASSERT_NE(map, nullptr);
    ASSERT_FALSE(map->opaque().empty());
    ASSERT_FALSE(map->mixed().empty());
    ASSERT_LT(map->visible().size(), std::size_t(7 * 6));
    constexpr SDL_FRect at{10, 5, kW, kH};
    struct Case {
        const char* name;
        SDL_FRect rect;
        QuadStyle style;
        float scale = 1;
        bool onWholePixels = false;
        bool byMap = true;  // whether the map is what draws it
    };
    // The last case is drawn by its map although its rectangle is enlarged: kW / 0.75 at a render
    // scale of 0.75 comes out kW pixels wide again, one texture pixel to one screen pixel. The
    // case at 0.6 really shrinks the picture, so there the whole copy is expected.
    const std::vector<Case> cases = {
        {"plain", at, {}},
        {"between pixels", {10.4f, 5.6f, kW + 0.3f, kH - 0.4f}, {}},
        {"on whole pixels", {10.4f, 5.6f, kW, kH}, {}, 1, true},
        {"tinted", at, {.tint = {1, 0.5f, 0.25f, 1}}},
        {"translucent", at, {.tint = {1, 1, 1, 0.5f}}},
        {"additive", at, {.blend = BlendMode::Additive}},
        {"multiplied", at, {.blend = BlendMode::Multiply}, 1, false, false},
        {"cut by the top left", {-37.3f, -21.6f, kW, kH}, {}},
        {"cut by the bottom right", {100, 80, kW, kH}, {.tint = {1, 1, 1, 0.7f}}},
        {"filled from the left", at, {.fill = FillMethod::Horizontal, .fillAmount = 0.6f}},
        {"filled from the bottom", {-20, -60, kW, kH}, {.fill = FillMethod::Vertical, .fillAmount = 0.3f}},
        {"radial fill", at, {.fill = FillMethod::Radial, .fillAmount = 0.5f}, 1, false, false},
        {"flipped", at, {.flipX = true}, 1, false, false},
        {"flipped and filled", at, {.flipY = true, .fill = FillMethod::Vertical, .fillAmount = 0.5f}, 1, false, false},
        {"turned", at, {.rotationDegrees = 10}, 1, false, false},
        {"scaled", {10, 5, kW * 0.6f, kH * 0.6f}, {}, 1, false, false},
        {"at three quarters", {10.3f, 5.1f, kW / 0.75f, kH / 0.75f}, {.tint = {1, 1, 1, 0.8f}}, 0.75f},
    };
    for (const Case& c : cases) {
        SurfacePtr expected = drawn(whole.get(), c.rect, c.style, c.scale, c.onWholePixels);
        SurfacePtr got = drawn(mapped.get(), c.rect, c.style, c.scale, c.onWholePixels);
        EXPECT_TRUE(same(expected.get(), got.get())) << c.name << ": the copy by the map differs from the whole copy";
        // Drawn by a map that leaves out nearly everything, the picture loses pixels exactly when its map draws it.
        SurfacePtr byWrongMap = drawn(misMapped.get(), c.rect, c.style, c.scale, c.onWholePixels);
        // Tests both ways. If the map is used, the wrong one loses pixels and the frames differ,
        // as byMap = true demands; if the painter passes it over, as for the turned picture, the
        // frames must be equal.
        EXPECT_EQ(!same(expected.get(), byWrongMap.get()), c.byMap) << c.name;
    }
    // Drawn again only in a few boxes of the frame (a frame redrawn where it changed).
    ClipBoxes boxes(renderer());
    boxes.set({{20, 10, 50, 40}, {90, 60, 40, 30}});
    painter.clipTo(&boxes);
    auto drawnInBoxes = [&](SDL_Texture* t, const QuadStyle& style) {
        // The clip is lifted on the renderer directly, behind the back of boxes, which is why
        // forgetClip has to follow before the quad is drawn.
        SDL_RenderSetClipRect(renderer(), nullptr);  // the background whole
        boxes.forgetClip();
        return drawn(t, at, style, 1, false);
    };
    for (const QuadStyle& style : {QuadStyle{}, QuadStyle{.tint = {1, 1, 1, 0.5f}}}) {
        SurfacePtr expected = drawnInBoxes(whole.get(), style);
        SurfacePtr got = drawnInBoxes(mapped.get(), style);
        EXPECT_TRUE(same(expected.get(), got.get())) << "clipped, tint alpha " << style.tint.a;
    }
    // The painter belongs to the fixture and outlives the local boxes it was given by address, so
    // it has to let go of them here.
    painter.clipTo(nullptr);
    boxes.clear();
}

TEST_F(CoveredCopyTest, TheCacheMapsLargePartlyTransparentPicturesOnly) {
    TextureCache cache(renderer());
    SDL_Texture* large = cache.get("lanterns.svg", 400, 300);
    ASSERT_NE(large, nullptr);
    const PictureCoverage* lanterns = coverageOf(large);
    ASSERT_NE(lanterns, nullptr);
    EXPECT_FALSE(isOpaque(large));
    std::size_t area = 0;
    // The rectangles do not overlap, so their areas add up to the pixels covered: more than 12288
    // and less than 40000 of the 120000 in the picture.
    for (const SDL_Rect& r : TextureCache::visibleParts(large)) area += std::size_t(r.w) * std::size_t(r.h);
    EXPECT_GT(area, std::size_t(128 * 96));
    EXPECT_LT(area, std::size_t(400 * 300) / 3) << "the visible parts hold little more than the lantern and the panel";
    EXPECT_FALSE(lanterns->opaque().empty());

    SDL_Texture* small = cache.get("lanterns.svg", 200, 150);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(coverageOf(small), nullptr);
    // Without a map the visible parts fall back to one rectangle over the whole texture, so
    // callers need no special case; a null texture gives an empty list.
    const std::vector<SDL_Rect> whole = TextureCache::visibleParts(small);
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_TRUE(whole[0].x == 0 && whole[0].y == 0 && whole[0].w == 200 && whole[0].h == 150);
    SDL_Texture* opaque = cache.get("quadrants.svg", 400, 400);
    ASSERT_NE(opaque, nullptr);
    EXPECT_TRUE(isOpaque(opaque));
    EXPECT_EQ(coverageOf(opaque), nullptr);
    EXPECT_TRUE(TextureCache::visibleParts(nullptr).empty());
}

}  // namespace
