/*
 * Draws through the painter on a small canvas, reads the frame back and compares single pixels
 * with colours worked out by hand or drawn by SDL itself. Most of the quad tests use a picture
 * whose four quarters have four colours, so a flip, turn, cut or tint shows in which colour turns
 * up at which quarter's centre. Grades are run both on the window and on pictures that are then
 * copied to it, because the two are worked out in different ways and must look alike. The window
 * keeps its pixels between draws, so a test clears it before each case that needs a known
 * background.
 */
#include "engine/backends/sdl/painter.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/backends/sdl/texture_cache.h"
#include "sdl_test_support.h"

namespace {

using namespace engine;
using sdl_testing::CanvasTest;
using sdl_testing::describe;
using sdl_testing::near;

using sdl_testing::kBlue;
using sdl_testing::kGreen;
using sdl_testing::kRed;
using sdl_testing::kWhite;
// Covers x 40 to 120 and y 20 to 100, so the quarters meet at (80, 60). The probes below lie 20
// pixels from the nearest edge of their quarter, out of reach of smoothing along the borders.
constexpr SDL_FRect kQuad{40, 20, 80, 80};
// Centres of the quad's quarters: top-left, top-right, bottom-left, bottom-right.
constexpr SDL_Point kQuarters[4] = {{60, 40}, {100, 40}, {60, 80}, {100, 80}};

class PainterTest : public CanvasTest {
protected:
    // The raster is asked for at the quad's own 80 x 80, so a plain draw needs no scaling. A
    // failed ASSERT leaves this helper but not the test that called it, which then goes on to
    // compare a canvas without the quad.
    void drawQuadrants(const QuadStyle& style) {
        SDL_Texture* texture = textures.get("quadrants.svg", int(kQuad.w), int(kQuad.h));
        ASSERT_NE(texture, nullptr);
        painter.drawQuad(texture, kQuad, style);
    }
    // Expected colours come in the order of kQuarters: top-left, top-right, bottom-left,
    // bottom-right. The frame is read once and the four probes share it.
    void expectQuarters(const SDL_Color (&expected)[4], const std::string& what) {
        SurfacePtr f = frame();
        for (int i = 0; i < 4; ++i) {
            SDL_Color got = sdl_testing::pixelAt(f.get(), kQuarters[i].x, kQuarters[i].y);
            EXPECT_TRUE(near(got, expected[i])) << what << ": quarter " << i << " is " << describe(got)
                                                << ", expected " << describe(expected[i]);
        }
    }
    // Where a grade is worked out: on the window, or on a picture of ours in either format the world's takes,
    // laid over the window afterwards.
    static constexpr Uint32 kOnWindow = SDL_PIXELFORMAT_UNKNOWN;
    // The window has to come first: the vignette test records its pixels on the first turn and
    // holds the two picture formats against them on the later ones.
    static constexpr Uint32 kTargets[] = {kOnWindow, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888};
    template <class Draw>
    void drawOn(Uint32 pictureFormat, Draw draw) {
        // Lives until the end of this call, so what was drawn on it must have been copied to the
        // window before returning. For the window itself it stays null, which is also the sign
        // below that there is nothing to copy.
        TexturePtr picture;
        if (pictureFormat != kOnWindow) {
            picture.reset(SDL_CreateTexture(renderer(), pictureFormat, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight));
            ASSERT_NE(picture, nullptr);
            ASSERT_EQ(SDL_SetRenderTarget(renderer(), picture.get()), 0);
        }
        draw();
        if (!picture) return;
        // Clears and copies go to whichever target is set, so the window has to be the target
        // again before either.
        SDL_SetRenderTarget(renderer(), nullptr);
        window->clear(Color{0, 0, 0, 1});
        // With blending off the copy carries the picture's colours over as they are. Otherwise
        // alpha left in an ARGB picture could mix them with the black underneath.
        SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer(), picture.get(), nullptr, nullptr);
    }
    // Both members call renderer() while the fixture is being constructed, which is before SetUp
    // runs, so the base class must have its renderer ready by then.
    TextureCache textures{renderer()};
    Painter painter{renderer()};
};

// The four outer probes stand 5 pixels beyond the left, right, top and bottom edges in turn, for
// example x = 125 against a right edge at 120.
TEST_F(PainterTest, QuadIsDrawnInsideItsRectangleOnly) {
    drawQuadrants({});
    expectQuarters({kRed, kGreen, kBlue, kWhite}, "plain");
    for (SDL_Point p : {SDL_Point{35, 60}, {125, 60}, {80, 15}, {80, 105}}) EXPECT_TRUE(near(at(p.x, p.y), kBlack));
}

TEST_F(PainterTest, FlipAndRotationMoveTheQuarters) {
    struct Case {
        const char* name;
        QuadStyle style;
        SDL_Color expected[4];
    };
    // For the clockwise turn, follow the corners: bottom-left blue moves to top-left, top-left red
    // to top-right, top-right green to bottom-right and bottom-right white to bottom-left, which
    // reads blue, red, white, green.
    std::vector<Case> cases = {
        {"flip x", {.flipX = true}, {kGreen, kRed, kWhite, kBlue}},
        {"flip y", {.flipY = true}, {kBlue, kWhite, kRed, kGreen}},
        {"flip both", {.flipX = true, .flipY = true}, {kWhite, kBlue, kGreen, kRed}},
        {"quarter turn clockwise", {.rotationDegrees = 90}, {kBlue, kRed, kWhite, kGreen}},
    };
    for (const Case& c : cases) {
        window->clear(Color{0, 0, 0, 1});
        drawQuadrants(c.style);
        expectQuarters(c.expected, c.name);
    }
}

// A picture many times the screen, placed so the screen shows the meeting point of its quarters: only the
// part on screen is drawn, and it lands where the whole picture would put it, flipped or not.
TEST_F(PainterTest, APictureLargerThanTheScreenShowsTheRightPartWhereverItStands) {
    struct Case {
        const char* name;
        QuadStyle style;
        SDL_Color expected[4];  // left-top, right-top, left-bottom, right-bottom of the screen
    };
    std::vector<Case> cases = {
        {"plain", {}, {kRed, kGreen, kBlue, kWhite}},
        {"flip x", {.flipX = true}, {kGreen, kRed, kWhite, kBlue}},
        {"flip both", {.flipX = true, .flipY = true}, {kWhite, kBlue, kGreen, kRed}},
    };
    SDL_Texture* texture = textures.get("quadrants.svg", 400, 400);
    ASSERT_NE(texture, nullptr);
    // The quarters meet at (70, 50) on screen: 2000 x 2000 centred there, offset by 10 px up and left.
    const SDL_FRect huge{70 - 1000, 50 - 1000, 2000, 2000};
    // Each probe is 10 pixels from the meeting point (70, 50) both across and down, one in each
    // quarter.
    const SDL_Point probes[4] = {{60, 40}, {80, 40}, {60, 60}, {80, 60}};
    for (const Case& c : cases) {
        window->clear(Color{0, 0, 0, 1});
        painter.drawQuad(texture, huge, c.style);
        SurfacePtr f = frame();
        for (int i = 0; i < 4; ++i) {
            SDL_Color got = sdl_testing::pixelAt(f.get(), probes[i].x, probes[i].y);
            EXPECT_TRUE(near(got, c.expected[i])) << c.name << ": probe " << i << " is " << describe(got);
        }
        // The edge between the quarters stays where the whole picture puts it (its 5x scaling blurs it a little).
        EXPECT_FALSE(near(sdl_testing::pixelAt(f.get(), 66, 40), sdl_testing::pixelAt(f.get(), 74, 40))) << c.name;
        // These two pairs pin the edge between x = 66 and x = 74. A source cut that is wrong by
        // one raster pixel would shift it by 5 screen pixels, to 65 or 75, and one pair would then
        // straddle it.
        EXPECT_TRUE(near(sdl_testing::pixelAt(f.get(), 62, 40), sdl_testing::pixelAt(f.get(), 66, 40))) << c.name;
        EXPECT_TRUE(near(sdl_testing::pixelAt(f.get(), 74, 40), sdl_testing::pixelAt(f.get(), 78, 40))) << c.name;
    }
    // Wholly off screen: nothing drawn.
    window->clear(Color{0, 0, 0, 1});
    // Starts at x = 170 on a canvas 160 wide. The probe is in the last column, the nearest one to
    // the picture.
    painter.drawQuad(texture, {kWidth + 10.0f, 0, 2000, 2000});
    EXPECT_TRUE(near(at(kWidth - 1, 10), kBlack));
}

TEST_F(PainterTest, FillShowsOnlyTheFilledPart) {
    struct Case {
        const char* name;
        FillMethod method;
        float amount;
        bool reversed;
        bool flipX;
        SDL_Color expected[4];
    };
    // Horizontal fills grow from the left, vertical ones from the bottom and radial ones clockwise
    // from twelve o'clock; reversed starts from the opposite side or turns the other way. A flip
    // mirrors the picture but not the fill: flipped with half filled, the left half still shows,
    // now holding the green and white that were on the right. Amounts above one count as one.
    std::vector<Case> cases = {
        {"horizontal half", FillMethod::Horizontal, 0.5f, false, false, {kRed, kBlack, kBlue, kBlack}},
        {"horizontal half from the right", FillMethod::Horizontal, 0.5f, true, false, {kBlack, kGreen, kBlack, kWhite}},
        {"horizontal half, flipped", FillMethod::Horizontal, 0.5f, false, true, {kGreen, kBlack, kWhite, kBlack}},
        {"vertical half", FillMethod::Vertical, 0.5f, false, false, {kBlack, kBlack, kBlue, kWhite}},
        {"vertical half from the top", FillMethod::Vertical, 0.5f, true, false, {kRed, kGreen, kBlack, kBlack}},
        {"radial quarter", FillMethod::Radial, 0.25f, false, false, {kBlack, kGreen, kBlack, kBlack}},
        {"radial quarter counter-clockwise", FillMethod::Radial, 0.25f, true, false, {kRed, kBlack, kBlack, kBlack}},
        {"radial three quarters", FillMethod::Radial, 0.75f, false, false, {kBlack, kGreen, kBlue, kWhite}},
        {"fill above one is full", FillMethod::Vertical, 3.0f, false, false, {kRed, kGreen, kBlue, kWhite}},
        {"empty fill", FillMethod::Horizontal, 0.0f, false, false, {kBlack, kBlack, kBlack, kBlack}},
    };
    for (const Case& c : cases) {
        window->clear(Color{0, 0, 0, 1});
        drawQuadrants({.flipX = c.flipX, .fill = c.method, .fillAmount = c.amount, .fillReversed = c.reversed});
        expectQuarters(c.expected, c.name);
    }
}

TEST_F(PainterTest, TintMultipliesAndAlphaBlends) {
    window->clear(Color{0, 0, 1, 1});
    // The tint's alpha of 0.5 halves both sides of the blend: red 255 / 2 = 128, green 128 / 2 =
    // 64, and blue 128 from the background alone.
    drawQuadrants({.tint = Color{1, 0.5f, 0, 0.5f}});
    // White quarter: (255, 128, 0) at half opacity over blue.
    EXPECT_TRUE(near(at(100, 80), SDL_Color{128, 64, 128, 255})) << describe(at(100, 80));
}

TEST_F(PainterTest, LightsAddUpAndFadeToNothingAtTheRim) {
    window->clear(Color{0.2f, 0.2f, 0.2f, 1});
    painter.drawLight({80, 60}, 40, Color{1, 0.5f, 0, 1}, 0.5f);
    // The background is 0.2 x 255 = 51. At the centre the light can add about 127 red and 64
    // green, and no blue, hence the bounds below. The rim probe is 39 units out of a radius of 40,
    // where next to nothing is left.
    SDL_Color centre = at(80, 60), rim = at(80, 99);
    EXPECT_GT(centre.r, 51 + 100);
    EXPECT_GT(centre.g, 51 + 40);
    EXPECT_NEAR(centre.b, 51, 2);
    EXPECT_NEAR(rim.r, 51, 3);
    painter.drawLight({80, 60}, 40, Color{1, 0.5f, 0, 1}, 0.5f);
    // Green is the channel to watch for the second light: it goes from about 115 to 179 and has
    // room to grow, while red would pass 255 and stop there.
    EXPECT_GT(at(80, 60).g, centre.g + 50);
}

// A light and a grade made ahead (while a scene waits to go live) draw as they would have: the light's disc
// is the one its draw uses, and the grade on a picture of ours shades as one made on first use.
TEST_F(PainterTest, ALightAndAGradeMadeAheadDrawAsTheyWouldHave) {
    // A painter of its own, so the disc count starts from nothing and the fixture's painter still
    // has to make its grade on first use.
    Painter ahead(renderer());
    // The disc is made for a size in pixels, so the radius and the renderer's scale must both
    // match the later draw. With either one different, the draw would add a second disc and the
    // count would become 2.
    ahead.prepareLight(40, pixelsPerDrawingUnit(renderer()));
    EXPECT_EQ(ahead.lightDiscs(), 1u);
    ahead.drawLight({80, 60}, 40, Color{1, 0.5f, 0, 1}, 0.5f);
    EXPECT_EQ(ahead.lightDiscs(), 1u) << "the draw made a disc of another size";

    const ColorGrade grade{.path = {}, .saturation = 0.5f, .vignette = 1};
    auto graded = [&](Painter& p) {
        drawOn(SDL_PIXELFORMAT_ARGB8888, [&] {
            SDL_SetRenderDrawColor(renderer(), 200, 120, 40, 255);
            SDL_RenderClear(renderer());
            p.drawColorGrade(grade);
        });
        return frame();
    };
    // The size given is that of the picture drawOn creates, so what is prepared here fits the draw
    // that follows.
    ahead.prepareColorGrade(grade, kWidth, kHeight);
    // The two run in this order, and each frame is read back before the next draw replaces it on
    // the window.
    SurfacePtr made = graded(ahead), onUse = graded(painter);
    for (SDL_Point p : {SDL_Point{2, 2}, {80, 60}, {150, 110}, {40, 100}}) {
        const SDL_Color a = sdl_testing::pixelAt(made.get(), p.x, p.y), b = sdl_testing::pixelAt(onUse.get(), p.x, p.y);
        EXPECT_TRUE(near(a, b, 0)) << p.x << "," << p.y << ": " << describe(a) << " against " << describe(b);
    }
    // Equal pixels alone would also come from two grades that did nothing. A corner that differs
    // from the centre shows that the vignette was really applied.
    EXPECT_FALSE(near(sdl_testing::pixelAt(made.get(), 2, 2), sdl_testing::pixelAt(made.get(), 80, 60), 10)) << "the vignette";
}

// The rectangles overlap from 20 to 30 both ways. There half red lies over green, giving (128,
// 128, 0); at (35, 35) it lies over black, giving (128, 0, 0). The second one ends at 40, so (45,
// 45) stays untouched.
TEST_F(PainterTest, SolidAndTranslucentRectangles) {
    painter.fillRect({10, 10, 20, 20}, Color{0, 1, 0, 1});
    painter.fillRect({20, 20, 20, 20}, Color{1, 0, 0, 0.5f});
    EXPECT_TRUE(near(at(15, 15), kGreen));
    EXPECT_TRUE(near(at(25, 25), SDL_Color{128, 128, 0, 255})) << describe(at(25, 25));
    EXPECT_TRUE(near(at(35, 35), SDL_Color{128, 0, 0, 255})) << describe(at(35, 35));
    EXPECT_TRUE(near(at(45, 45), kBlack));
}

// The grade is worked out on the pixels of a picture of ours (the world's) and by SDL's blend passes on the
// window: both give the same look.
TEST_F(PainterTest, ColourGradeChangesTheWholeFrame) {
    struct Case {
        const char* name;
        Color background;
        ColorGrade grade;
        SDL_Color expected;
    };
    // Saturation 0 takes a colour halfway to mid grey, so red becomes (191, 64, 64), not a full
    // grey. The last case fixes the order of the steps. At saturation 0.5 the colour goes a
    // quarter of the way to 0.5: (0.6, 0.4, 0.2) becomes (0.575, 0.425, 0.275). Brightness 1.2 and
    // the tint then give (0.69, 0.255, 0.33), about (176, 65, 84). Greying after the brightening
    // would give a red near 170, outside the tolerance of 3.
    std::vector<Case> cases = {
        {"tint", {1, 1, 1, 1}, {.path = {}, .tint = {1, 0.5f, 0.25f, 1}}, {255, 128, 64, 255}},
        {"darker", {0.8f, 0.8f, 0.4f, 1}, {.path = {}, .brightness = 0.5f}, {102, 102, 51, 255}},
        {"brighter", {0.4f, 0.2f, 0, 1}, {.path = {}, .brightness = 1.5f}, {153, 77, 0, 255}},
        {"grey", {1, 0, 0, 1}, {.path = {}, .saturation = 0}, {191, 64, 64, 255}},
        {"neutral", {0.3f, 0.6f, 0.9f, 1}, {}, {77, 153, 230, 255}},
        {"all at once", {0.6f, 0.4f, 0.2f, 1}, {.path = {}, .tint = {1, 0.5f, 1, 1}, .brightness = 1.2f, .saturation = 0.5f},
         {175, 65, 84, 255}},
    };
    for (Uint32 target : kTargets)
        for (const Case& c : cases) {
            const std::string where = target == kOnWindow ? "on the window" : SDL_GetPixelFormatName(target);
            drawOn(target, [&] {
                // Runs after drawOn has set the target, so this clear fills the picture when there
                // is one.
                window->clear(c.background);
                painter.drawColorGrade(c.grade);
            });
            // The first pixel, the centre and the last pixel, so a grade that stops short of an
            // edge is noticed.
            for (SDL_Point p : {SDL_Point{0, 0}, {80, 60}, {159, 119}})
                EXPECT_TRUE(near(at(p.x, p.y), c.expected, 3))
                    << c.name << " " << where << " at " << p.x << "," << p.y << ": " << describe(at(p.x, p.y));
        }
}

TEST_F(PainterTest, VignetteDarkensCornersAndSparesTheCentre) {
    SDL_Color onWindow[3];
    for (Uint32 target : kTargets) {
        const bool ownPicture = target != kOnWindow;
        drawOn(target, [&] {
            window->clear(Color{1, 1, 1, 1});
            painter.drawColorGrade({.path = {}, .vignette = 1});
        });
        EXPECT_TRUE(near(at(80, 60), kWhite, 2));
        EXPECT_LT(at(1, 1).r, 60);
        EXPECT_LT(at(158, 118).r, 60);
        // Places between the bright centre and the dark corners, where the shading is partial and
        // a different falloff on the window and on a picture would show.
        const SDL_Color here[3] = {at(20, 20), at(140, 30), at(100, 110)};
        for (int i = 0; ownPicture && i < 3; ++i) EXPECT_TRUE(near(here[i], onWindow[i], 2)) << describe(here[i]) << describe(onWindow[i]);
        if (!ownPicture) std::copy(std::begin(here), std::end(here), std::begin(onWindow));
    }
}

TEST(OpaquePixelsTest, OnlyASurfaceWithNoSeeThroughPixelIsOpaque) {
    SurfacePtr argb(SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(argb.get(), nullptr, SDL_MapRGBA(argb->format, 10, 20, 30, 255));
    EXPECT_TRUE(hasOnlyOpaquePixels(argb.get()));
    // Pitch is in bytes: pitch / 4 is one row in pixels, times 4 is the start of the last row, and
    // 6 is its last column. One pixel a single level short of opaque, at the very end of the scan,
    // must be enough.
    static_cast<Uint32*>(argb->pixels)[argb->pitch / 4 * 4 + 6] = SDL_MapRGBA(argb->format, 10, 20, 30, 254);
    EXPECT_FALSE(hasOnlyOpaquePixels(argb.get()));
    SurfacePtr rgb(SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, SDL_PIXELFORMAT_RGB888));
    // This format has no alpha channel, so it counts as opaque whatever its unused byte holds.
    EXPECT_TRUE(hasOnlyOpaquePixels(rgb.get()));
    EXPECT_FALSE(hasOnlyOpaquePixels(nullptr));
}

TEST_F(PainterTest, AnOpaquePictureReplacesWhatLiesUnderItAndATranslucentOneBlends) {
    SDL_Texture* quadrants = textures.get("quadrants.svg", int(kQuad.w), int(kQuad.h));
    ASSERT_NE(quadrants, nullptr);
    EXPECT_TRUE(isOpaque(quadrants));
    EXPECT_FALSE(isOpaque(nullptr));
    // Drawn smaller than its raster (scaled) and at its size, over green.
    for (const SDL_FRect rect : {kQuad, SDL_FRect{40, 20, 60, 60}}) {
        window->clear(Color{0, 1, 0, 1});
        painter.drawQuad(quadrants, rect, {});
        // A quarter of the side leads to the centre of the first quarter and three quarters to
        // that of the last. For the 60 x 60 rectangle that is 15 and 45, so the probes are (55,
        // 35) and (85, 65).
        const float qx = rect.w / 4, qy = rect.h / 4;
        EXPECT_TRUE(near(at(int(rect.x + qx), int(rect.y + qy)), kRed)) << describe(at(int(rect.x + qx), int(rect.y + qy)));
        EXPECT_TRUE(near(at(int(rect.x + 3 * qx), int(rect.y + 3 * qy)), kWhite));
        EXPECT_TRUE(near(at(int(rect.x - 2), int(rect.y + qy)), kGreen));
    }
    // Half see-through: the green under it shows through, opaque or not.
    QuadStyle half;
    // Being opaque belongs to the texture, and the tint can still make the draw see-through. A
    // plain replacing copy would show no green here.
    half.tint = {1, 1, 1, 0.5f};
    window->clear(Color{0, 1, 0, 1});
    painter.drawQuad(quadrants, kQuad, half);
    EXPECT_TRUE(near(at(kQuarters[0].x, kQuarters[0].y), SDL_Color{128, 128, 0, 255})) << describe(at(kQuarters[0].x, kQuarters[0].y));
}

// One-pixel columns of red and blue, translucent on every third row: any scaling mixes neighbouring columns.
TexturePtr stripes(SDL_Renderer* renderer, int w, int h) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const SDL_Color c = x % 2 ? kBlue : kRed;
            // The row's offset in bytes is divided by 4 to index 32-bit pixels. Rows 0, 3, 6 and
            // so on get alpha 128.
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, c.r, c.g, c.b, y % 3 ? 255 : 128);
        }
    TexturePtr t(SDL_CreateTextureFromSurface(renderer, s.get()));
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    // With smoothing on, a copy that is scaled or placed between pixels mixes red and blue columns
    // into purple, which the comparison catches.
    SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
    return t;
}

TEST_F(PainterTest, APictureShownAtItsRasterSizeIsCopiedPixelForPixelWhereverItStands) {
    constexpr int kW = 33, kH = 17;
    TexturePtr picture = stripes(renderer(), kW, kH);
    ASSERT_NE(picture, nullptr);
    // Shown sizes that round to the raster's, at places between pixels; on the window and on a picture drawn
    // at three quarters of it (the world's at a lower render scale).
    struct Case {
        SDL_FRect rect;
        float scale;
    };
    // For the last case 44 x 0.75 = 33 and 22.7 x 0.75 is about 17, the raster's size again. The
    // third and fourth hang over the left and right edges of the canvas, so part of the copy is
    // cut off.
    const std::vector<Case> cases = {{{20.3f, 10.6f, 32.7f, 17.4f}, 1}, {{20.5f, 10.5f, 33.4f, 16.6f}, 1},
                                     {{-10.7f, 90.2f, 32.6f, 17}, 1},   {{140.4f, 10, 33, 17}, 1},
                                     {{20.3f, 10.6f, 44, 22.7f}, 0.75f}};
    for (const Case& c : cases) {
        window->clear(Color{0, 1, 0, 1});
        SDL_RenderSetScale(renderer(), c.scale, c.scale);
        painter.drawQuad(picture.get(), c.rect, {});
        SDL_RenderSetScale(renderer(), 1, 1);
        SurfacePtr f = frame();
        // The place in pixels that the copy must start at, after scaling. Halves round away from
        // zero, so 20.5 goes to 21, and -10.7 goes to -11, which leaves the first 11 columns off
        // the canvas.
        const int left = int(std::lround(c.rect.x * c.scale)), top = int(std::lround(c.rect.y * c.scale));
        int checked = 0;
        // Goes one pixel beyond the copy on each side, kept within the canvas, so that a copy one
        // row or column too large is found on the green around it.
        for (int y = std::max(0, top - 1); y < std::min(kHeight, top + kH + 1); ++y)
            for (int x = std::max(0, left - 1); x < std::min(kWidth, left + kW + 1); ++x) {
                const bool inside = x >= left && x < left + kW && y >= top && y < top + kH;
                SDL_Color expected = kGreen;
                if (inside) {
                    const SDL_Color own = (x - left) % 2 ? kBlue : kRed;
                    // On the rows with alpha 128 about half of the stripe's colour lies over half
                    // of the green background: (127, 127, 0) or (0, 127, 127).
                    expected = (y - top) % 3 ? own : SDL_Color{Uint8(own.r / 2), 127, Uint8(own.b / 2), 255};
                }
                const SDL_Color got = sdl_testing::pixelAt(f.get(), x, y);
                ASSERT_TRUE(near(got, expected, 2)) << "at " << x << "," << y << " of a copy at " << c.rect.x << ","
                                                    << c.rect.y << " sized " << c.rect.w << "x" << c.rect.h << ": "
                                                    << describe(got) << ", expected " << describe(expected);
                ++checked;
            }
        // Makes sure that the limits above left a real area to compare, at least four rows' worth,
        // even where the copy is partly off the canvas.
        EXPECT_GT(checked, kW * 4) << c.rect.x;
    }
}

TEST_F(PainterTest, ALargeScaledTranslucentCopyLooksAsSdlDrawsIt) {
    // The painter scales such a copy through a picture of its own: the pixels must be SDL's own, tinted, under
    // a clip, and at three quarters of the window's scale.
    TexturePtr picture = stripes(renderer(), 90, 70);
    ASSERT_NE(picture, nullptr);
    struct Case {
        SDL_FRect rect;
        float scale;
        SDL_Color tint;
        bool clipped;
    };
    const Case cases[] = {{{5.5f, 4.2f, 150.3f, 110.6f}, 1, {255, 255, 255, 160}, false},
                          {{0.2f, 10.7f, 159, 105.4f}, 1, {255, 128, 64, 255}, false},
                          {{2, 3, 200, 150}, 0.75f, {200, 255, 255, 200}, false},
                          {{5.5f, 4.2f, 150.3f, 110.6f}, 1, {255, 255, 255, 160}, true}};
    const SDL_Rect clip{30, 20, 50, 40};
    // Draws one case on a fresh background, through the painter or straight through SDL, and
    // returns the frame. The clip is set for the painter alone; SDL's picture is drawn whole and
    // cut in the comparison.
    auto drawWith = [&](const Case& c, bool painterPath) {
        window->clear(Color{0, 0.5f, 0, 1});
        SDL_RenderSetScale(renderer(), c.scale, c.scale);
        // SDL's own copy cut by a clip samples otherwise than whole: a clipped copy must show the whole one's
        // pixels inside the clip.
        if (c.clipped && painterPath) SDL_RenderSetClipRect(renderer(), &clip);
        // A texture keeps its colour, alpha and blend mode from one draw to the next, so the SDL
        // path must not depend on what the previous draw left: these two and the blend mode below
        // are set anew.
        SDL_SetTextureColorMod(picture.get(), c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(picture.get(), c.tint.a);
        if (painterPath) {
            painter.drawQuad(picture.get(), c.rect, QuadStyle{.tint = {c.tint.r / 255.0f, c.tint.g / 255.0f, c.tint.b / 255.0f, c.tint.a / 255.0f}});
        } else {
            SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
            SDL_RenderCopyF(renderer(), picture.get(), nullptr, &c.rect);
        }
        // The clip and the scale belong to the renderer and outlast the draw, so both are put back
        // before the frame is read and the next case starts.
        SDL_RenderSetClipRect(renderer(), nullptr);
        SDL_RenderSetScale(renderer(), 1, 1);
        return frame();
    };
    for (const Case& c : cases) {
        SurfacePtr sdl = drawWith(c, false), ours = drawWith(c, true);
        long differ = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const SDL_Point p{x, y};
                const bool shown = !c.clipped || SDL_PointInRect(&p, &clip);
                // Outside the clip the painter must have left the background alone: 0.5 green,
                // which is 128. Inside it, or without one, the pixel must equal SDL's with no
                // tolerance.
                const SDL_Color a = shown ? sdl_testing::pixelAt(sdl.get(), x, y) : SDL_Color{0, 128, 0, 255};
                const SDL_Color b = sdl_testing::pixelAt(ours.get(), x, y);
                differ += a.r != b.r || a.g != b.g || a.b != b.b;
            }
        EXPECT_EQ(differ, 0) << "a copy at " << c.rect.x << "," << c.rect.y << " sized " << c.rect.w << "x" << c.rect.h
                             << " at scale " << c.scale << (c.clipped ? ", clipped" : "");
    }
}

TEST_F(PainterTest, NonsenseNumbersDrawNothingOrStaySafe) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    SDL_Texture* texture = textures.get("quadrants.svg", 80, 80);
    struct Case {
        const char* name;
        SDL_FRect rect;
        QuadStyle style;
    };
    std::vector<Case> cases = {
        {"nan rectangle", {nan, 20, 80, 80}, {}},
        {"infinite size", {40, 20, inf, 80}, {}},
        {"negative size", {40, 20, -80, 80}, {}},
        {"nan rotation", kQuad, {.rotationDegrees = nan}},
        {"nan fill", kQuad, {.fill = FillMethod::Horizontal, .fillAmount = nan}},
        {"nan radial fill", kQuad, {.fill = FillMethod::Radial, .fillAmount = nan}},
    };
    for (const Case& c : cases) {
        window->clear(Color{0, 0, 0, 1});
        painter.drawQuad(texture, c.rect, c.style);
        // Fills only the broken rectangles. The other cases use kQuad itself, where a white fill
        // would rightly cover all four probes. The nan rectangle passes the test because nan is
        // unequal to everything.
        if (c.rect.x != kQuad.x || c.rect.w != kQuad.w) painter.fillRect(c.rect, Color{1, 1, 1, 1});
        expectQuarters({kBlack, kBlack, kBlack, kBlack}, c.name);
    }
    window->clear(Color{0, 0, 0, 1});
    painter.drawLight({80, 60}, nan, Color{1, 1, 1, 1});
    painter.drawLight({nan, 60}, 40, Color{1, 1, 1, 1});
    painter.drawLight({80, 60}, 40, Color{1, 1, 1, 1}, nan);
    // Black is a telling background for this: a nan saturation taken as 0 would pull the pixels
    // halfway to mid grey and show up at the probes.
    painter.drawColorGrade({.path = {}, .brightness = nan, .saturation = nan, .vignette = nan});
    expectQuarters({kBlack, kBlack, kBlack, kBlack}, "lights and grade");
    // A nan colour channel reads as nothing of that channel.
    drawQuadrants({.tint = Color{nan, 1, 1, 1}});
    // Without red, the red quarter turns black, green and blue are unchanged, and white becomes
    // cyan.
    expectQuarters({kBlack, kGreen, kBlue, SDL_Color{0, 255, 255, 255}}, "nan tint");
}

}  // namespace
