/*
 * Draws text on the off-screen canvas and judges it by the ink it leaves, its bounds, pixel count
 * and colour, rather than against stored pictures. The usual path is lines to build the input,
 * render to clear, draw and read the frame back, and inkOf to measure it. Sizes are also checked
 * through layout without drawing, and the renderer's counters show what its cache does. The
 * fixture's renderer lives for a whole test, so runs cached by one render are there for the next.
 */
#include "engine/backends/sdl/text_renderer.h"

#include <limits>
#include <vector>

#include "sdl_test_support.h"

namespace {

using namespace engine;
using sdl_testing::CanvasTest;
using sdl_testing::pixelAt;

constexpr Color kWhiteText{1, 1, 1, 1};

// Inked area of a frame drawn on black: the columns and rows holding any pixel brighter than the threshold.
struct Ink {
    // The bounds start inside out, so the first inked pixel sets all four. On a blank frame left
    // stays at 1 << 30 and right at -1, so ask blank() before relying on them.
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1, pixels = 0;
    bool blank() const { return pixels == 0; }
};

// Channel 0 measures red over blue, 2 blue over red, and any other value the brightest of the
// three. White has a difference of 255 - 255 = 0, so it counts as ink only in the last mode.
Ink inkOf(SDL_Surface* f, int channel = -1) {
    Ink ink;
    for (int y = 0; y < f->h; ++y)
        for (int x = 0; x < f->w; ++x) {
            SDL_Color c = pixelAt(f, x, y);
            int v = channel == 0 ? c.r - c.b : channel == 2 ? c.b - c.r : std::max({c.r, c.g, c.b});
            // Leaves out the faint rim of smoothed glyphs, so the bounds may lie slightly inside
            // the true outline.
            if (v < 96) continue;
            ++ink.pixels;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
}

// The outer braces list lines and the inner ones the runs of a line: {{a, b}} is one line of two
// runs, {{a}, {b}} two lines of one run.
std::vector<TextLine> lines(std::initializer_list<std::initializer_list<TextRun>> source) {
    std::vector<TextLine> out;
    for (const auto& runs : source) out.push_back({std::vector<TextRun>(runs)});
    return out;
}

class TextRendererTest : public CanvasTest {
protected:
    // Clears first, so ink from an earlier render is not counted again. The default box leaves a
    // margin of 10 pixels all round: 160 - 20 = 140 by 120 - 20 = 100.
    SurfacePtr render(const std::vector<TextLine>& lines, const TextStyle& style = {}, SDL_FRect box = {10, 10, 140, 100}) {
        window->clear(Color{0, 0, 0, 1});
        text.draw(lines, box, style);
        return frame();
    }
    std::vector<Uint32> pixelsOf(SDL_Surface* s) {
        auto p = static_cast<const Uint32*>(s->pixels);
        // Copies the pixels as one block, which relies on 4 bytes a pixel and a pitch of exactly w
        // * 4.
        return {p, p + s->w * s->h};
    }
    // Members are built after the base class, so the window is already open here, and they are
    // destroyed before it closes.
    TextRenderer text{renderer()};
};

TEST_F(TextRendererTest, TextIsDrawnInsideItsBox) {
    ASSERT_TRUE(text.hasFont());
    SurfacePtr f = render(lines({{{"Hello", kWhiteText}}}), {.pixelSize = 24}, {30, 40, 120, 40});
    Ink ink = inkOf(f.get());
    ASSERT_FALSE(ink.blank());
    EXPECT_GE(ink.left, 30);
    // The six pixels allow for the blank space a font leaves at the left of a letter.
    EXPECT_LT(ink.left, 36);
    EXPECT_GE(ink.top, 40);
    EXPECT_LT(ink.bottom, 80);
}

// A caption that may not wrap shrinks until it fits, drawn inside its box; the least size is a floor.
TEST_F(TextRendererTest, AShrinkingCaptionComesDownToFitItsBoxOnOneLine) {
    const auto caption = lines({{{"Watch to Unlock", kWhiteText}}});
    const Vec2 box{100, 30};
    const TextStyle plain{.pixelSize = 24, .wrap = false};
    const TextLayout overflowing = text.layout(caption, box, plain);
    // Shows that the caption really is too wide at size 24; otherwise the fitting checks could
    // pass with nothing shrunk.
    ASSERT_GT(overflowing.size.x, box.x);

    TextStyle shrinking = plain;
    shrinking.shrinkToFit = true;
    shrinking.minPixelSize = 6;
    const TextLayout fitted = text.layout(caption, box, shrinking);
    EXPECT_LT(fitted.pixelSize, 24);
    EXPECT_GE(fitted.pixelSize, 6);
    EXPECT_LE(fitted.size.x, box.x);
    EXPECT_LE(fitted.size.y, box.y);
    EXPECT_GT(fitted.size.x, box.x * 0.7f) << "shrunk far more than needed";
    ASSERT_EQ(fitted.lines->size(), 1u);
    Ink ink = inkOf(render(caption, shrinking, {20, 40, box.x, box.y}).get());
    EXPECT_GE(ink.left, 20);
    EXPECT_LE(ink.right, 120);

    // The floor is returned exactly, even where the box would call for a smaller size.
    shrinking.minPixelSize = 20;
    EXPECT_EQ(text.layout(caption, box, shrinking).pixelSize, 20);

    // Wrapping text shrinks too, and keeps wrapping.
    const auto line = lines({{{"A little lantern to light the way home.", kWhiteText}}});
    const TextLayout wrapped = text.layout(line, {120, 60}, {.pixelSize = 24, .shrinkToFit = true, .minPixelSize = 6});
    EXPECT_GT(wrapped.lines->size(), 1u);
    EXPECT_LE(wrapped.size.y, 60);
    EXPECT_LE(wrapped.size.x, 120);
}

TEST_F(TextRendererTest, EachRunKeepsItsColour) {
    SurfacePtr f = render(lines({{{"MMM", Color{1, 0, 0, 1}}, {"MMM", Color{0, 0, 1, 1}}}}));
    Ink red = inkOf(f.get(), 0), blue = inkOf(f.get(), 2);
    ASSERT_FALSE(red.blank());
    ASSERT_FALSE(blue.blank());
    EXPECT_LT(red.right, blue.left);
}

TEST_F(TextRendererTest, LinesStackDownwards) {
    // The surface is a temporary that lives until the end of this statement; Ink holds only
    // numbers and can outlast it.
    Ink one = inkOf(render(lines({{{"Mm", kWhiteText}}})).get());
    Ink two = inkOf(render(lines({{{"Mm", kWhiteText}}, {{"Mm", kWhiteText}}})).get());
    EXPECT_EQ(two.top, one.top);
    // The top stays where it was because the block hangs from the top of the box, so a second line
    // shows only as a lower bottom edge.
    EXPECT_GT(two.bottom, one.bottom + 15);
}

TEST_F(TextRendererTest, AlignmentPlacesTheBlockInTheBox) {
    const SDL_FRect box{10, 10, 140, 100};
    struct Case {
        HorizontalAlign horizontal;
        VerticalAlign vertical;
        float expectedCentreX, expectedCentreY;  // of the ink, within a few pixels
    };
    // Measuring the ink first lets the expected centres follow from the glyphs: right-aligned text
    // ends at 10 + 140 = 150, so its centre lies half its width to the left of that. Centred text
    // needs no measure: 10 + 140 / 2 = 80 and 10 + 100 / 2 = 60.
    Ink sample = inkOf(render(lines({{{"Wide text", kWhiteText}}})).get());
    float halfW = (sample.right - sample.left) * 0.5f;
    float halfH = (sample.bottom - sample.top) * 0.5f;
    std::vector<Case> cases = {
        {HorizontalAlign::Center, VerticalAlign::Middle, 80, 60},
        {HorizontalAlign::Right, VerticalAlign::Bottom, box.x + box.w - halfW, box.y + box.h - halfH},
        {HorizontalAlign::Left, VerticalAlign::Top, box.x + halfW, box.y + halfH},
    };
    for (const Case& c : cases) {
        Ink ink = inkOf(render(lines({{{"Wide text", kWhiteText}}}), {.pixelSize = 24, .horizontal = c.horizontal, .vertical = c.vertical}, box).get());
        EXPECT_NEAR((ink.left + ink.right) * 0.5f, c.expectedCentreX, 4) << int(c.horizontal);
        // Twice the sideways tolerance, because a line's height includes room above and below the
        // letters that this ink doesn't fill.
        EXPECT_NEAR((ink.top + ink.bottom) * 0.5f, c.expectedCentreY, 8) << int(c.vertical);
    }
}

// Without CJK glyphs every character would come out as the same missing-glyph box.
TEST_F(TextRendererTest, ChineseAndJapaneseGlyphsAreRealAndDistinct) {
    const TextStyle big{.pixelSize = 40};
    std::vector<Uint32> missing = pixelsOf(render(lines({{{"\xEE\x80\x80", kWhiteText}}}), big).get());  // U+E000, private use
    std::vector<std::vector<Uint32>> seen;
    for (const char* glyph : {"中", "文", "の", "語"}) {
        SurfacePtr f = render(lines({{{glyph, kWhiteText}}}), big);
        EXPECT_GT(inkOf(f.get()).pixels, 40) << glyph;
        // Whole frames can be compared because each glyph is drawn in the same box, so equal
        // frames would mean equal shapes.
        std::vector<Uint32> pixels = pixelsOf(f.get());
        EXPECT_NE(pixels, missing) << glyph;
        for (const auto& other : seen) EXPECT_NE(pixels, other) << glyph;
        seen.push_back(pixels);
    }
}

TEST_F(TextRendererTest, RunsAreRenderedOnceAndRecolouredFreely) {
    render(lines({{{"cached", kWhiteText}}, {{"runs", kWhiteText}}}));
    int renders = text.renders();
    EXPECT_EQ(renders, 2);
    // Same words and size in other colours: the count must stay at 2, so colour can't be part of
    // what a cached run is looked up by.
    SurfacePtr f = render(lines({{{"cached", Color{1, 0, 0, 1}}}, {{"runs", Color{0, 0, 1, 1}}}}));
    EXPECT_EQ(text.renders(), renders);
    EXPECT_FALSE(inkOf(f.get(), 0).blank());
    EXPECT_FALSE(inkOf(f.get(), 2).blank());
}

TEST_F(TextRendererTest, OldRunsGoWhenOverBudget) {
    // The last argument is the cache budget, small enough that the five words don't all stay.
    TextRenderer small(renderer(), TextRenderer::kDefaultFont, 0, 20000);
    for (const char* word : {"first", "second", "third", "fourth", "fifth"}) small.draw(lines({{{word, kWhiteText}}}), {0, 0, 160, 40}, {});
    EXPECT_LT(small.cachedRuns(), 5u);
    // Going over budget must not empty the cache altogether.
    EXPECT_GE(small.cachedRuns(), 1u);
}

TEST_F(TextRendererTest, EmptyOrOddInputDrawsNothingAndDoesNotCrash) {
    struct Case {
        const char* name;
        std::vector<TextLine> lines;
        int pixelSize;
    };
    std::vector<Case> cases = {
        {"no lines", {}, 24}, {"empty run", lines({{{"", kWhiteText}}}), 24}, {"zero size", lines({{{"x", kWhiteText}}}), 0},
        {"negative size", lines({{{"x", kWhiteText}}}), -5}};
    for (const Case& c : cases) EXPECT_TRUE(inkOf(render(c.lines, {.pixelSize = c.pixelSize}).get()).blank()) << c.name;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Comparisons with NaN are false, so a box like this can pass range checks that would stop an
    // ordinary bad number.
    EXPECT_TRUE(inkOf(render(lines({{{"x", kWhiteText}}}), {}, {nan, 10, 100, 100}).get()).blank());
    // The bytes FF and FE never occur in valid UTF-8; they must not make the whole line vanish.
    EXPECT_FALSE(inkOf(render(lines({{{"bad \xFF\xFE utf8", kWhiteText}}})).get()).blank());
}

TEST_F(TextRendererTest, MissingFontDrawsNothing) {
    // Construction succeeds without a font, and hasFont is how a caller finds out.
    TextRenderer none(renderer(), "/no/such/font.ttc");
    EXPECT_FALSE(none.hasFont());
    window->clear(Color{0, 0, 0, 1});
    none.draw(lines({{{"Hello", kWhiteText}}}), {0, 0, 160, 120}, {});
    EXPECT_TRUE(inkOf(frame().get()).blank());
}

TEST_F(TextRendererTest, TextUnderALogicalScaleIsRasterisedAtRealPixels) {
    // Half the logical size doubles the drawing: 12 becomes 24 real pixels, and the box {5, 5, 70,
    // 50} covers the same area as {10, 10, 140, 100} below.
    window->setLogicalSize(kWidth / 2, kHeight / 2);
    TextRenderer scaled(renderer());
    window->clear(Color{0, 0, 0, 1});
    scaled.draw(lines({{{"Hi", kWhiteText}}}), {5, 5, 70, 50}, {.pixelSize = 12});
    Ink big = inkOf(frame().get());
    // Zeros turn the scaling off, so the comparison text is drawn one to one.
    window->setLogicalSize(0, 0);
    Ink plain = inkOf(render(lines({{{"Hi", kWhiteText}}}), {.pixelSize = 24}, {10, 10, 140, 100}).get());
    EXPECT_NEAR(big.right - big.left, plain.right - plain.left, 2);
    // Equal width alone would also hold for small glyphs stretched to double size; their blurred
    // edges would tend to change the number of pixels above the threshold.
    EXPECT_NEAR(big.pixels, plain.pixels, plain.pixels / 10);
}

}  // namespace
