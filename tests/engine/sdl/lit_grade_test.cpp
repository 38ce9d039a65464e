// The lights a grade adds in its own pass over a picture of ours, and a grade on a rectangle of it, against
// what SDL's additive copies and a grade of the whole picture make.
#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/backends/sdl/clip_boxes.h"
#include "engine/backends/sdl/painter.h"
#include "sdl_test_support.h"

namespace {

using namespace engine;
using sdl_testing::CanvasTest;

// The world's picture: three quarters of the canvas, drawn in the canvas's drawing units.
constexpr int kPictureW = 120, kPictureH = 90;
constexpr float kScale = 0.75f;

const ColorGrade kGrade{.path = {}, .tint = {1, 0.9f, 0.8f, 1}, .brightness = 1.2f, .saturation = 0.7f, .vignette = 0.6f};

// Partly off every edge, overlapping until the channels saturate, see-through.
const std::vector<Light> kLights = {
    {{20, 15}, 30, Color{1, 0.85f, 0.45f, 1}, 0.7f},     {{150, 110}, 25, Color{0.5f, 0.8f, 1, 1}, 2.2f},
    {{90, 60}, 45.3f, Color{1, 0.85f, 0.5f, 1}, 2.2f},   {{100, 64}, 33.7f, Color{1, 0.9f, 0.55f, 0.5f}, 0.9f},
    {{-12.4f, 70.2f}, 20.6f, Color{0.2f, 1, 0.3f, 1}, 1},
};
// Far larger than the largest disc held: SDL scales that disc up, our pass works it out at its own size.
const Light kHugeLight{{80, 60}, 900, Color{0.3f, 0.2f, 0.1f, 1}, 1};

// More sizes of disc in one grade than the painter keeps pictures of.
std::vector<Light> manySizes() {
    std::vector<Light> lights;
    for (int i = 0; i < 12; ++i) lights.push_back({{float(10 + 13 * i), float(20 + 7 * i)}, float(8 + 3 * i), Color{1, 0.6f, 0.3f, 1}, 0.8f});
    return lights;
}

std::vector<Light> withHugeLight() {
    std::vector<Light> lights = kLights;
    lights.push_back(kHugeLight);
    return lights;
}

class LitGradeTest : public CanvasTest {
protected:
    void SetUp() override {
        makePicture(SDL_PIXELFORMAT_RGB888);
        pattern.reset(SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPictureW, kPictureH));
        ASSERT_NE(pattern, nullptr);
        // Every level of each channel somewhere, dark and bright, so the sums clamp in places and not in others.
        std::vector<Uint32> pixels(kPictureW * kPictureH);
        for (int y = 0; y < kPictureH; ++y)
            for (int x = 0; x < kPictureW; ++x)
                pixels[y * kPictureW + x] = 0xFF000000u | Uint32((x * 37 + y * 11) & 0xFF) << 16 |
                                            Uint32((x * 5 + y * 29) & 0xFF) << 8 | Uint32((x * y + 3 * x) & 0xFF);
        SDL_UpdateTexture(pattern.get(), nullptr, pixels.data(), kPictureW * 4);
        SDL_SetTextureBlendMode(pattern.get(), SDL_BLENDMODE_NONE);
    }
    void makePicture(Uint32 pictureFormat) {
        format = pictureFormat;
        picture.reset(SDL_CreateTexture(renderer(), format, SDL_TEXTUREACCESS_TARGET, kPictureW, kPictureH));
        ASSERT_NE(picture, nullptr);
    }

    // The picture is the render target, at the world's scale, holding the pattern; or the window is, at
    // its own scale, holding the pattern stretched over it.
    void startPicture() {
        if (onWindow) {
            ASSERT_EQ(SDL_SetRenderTarget(renderer(), nullptr), 0);
        } else {
            ASSERT_EQ(SDL_SetRenderTarget(renderer(), picture.get()), 0);
            SDL_RenderSetScale(renderer(), kScale, kScale);
        }
        SDL_RenderCopy(renderer(), pattern.get(), nullptr, nullptr);
    }
    int width() const { return onWindow ? kWidth : kPictureW; }
    int height() const { return onWindow ? kHeight : kPictureH; }
    // Its pixels, colour only.
    std::vector<Uint32> pixels() {
        std::vector<Uint32> out(std::size_t(width() * height()));
        EXPECT_EQ(SDL_RenderReadPixels(renderer(), nullptr, onWindow ? Uint32(SDL_PIXELFORMAT_ARGB8888) : format, out.data(), width() * 4), 0);
        for (Uint32& p : out) p &= 0xFFFFFFu;
        SDL_SetRenderTarget(renderer(), nullptr);
        return out;
    }
    static int difference(Uint32 a, Uint32 b) {
        int most = 0;
        for (int shift : {0, 8, 16}) most = std::max(most, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
        return most;
    }

    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    bool onWindow = false;  // SDL's passes, clipped to the rectangle
    TexturePtr picture, pattern;
    Painter painter{renderer()};
};

}  // namespace

// SDL's additive copies of the light discs and then the grade, against the discs added in the grade's pass:
// the same pixels, in both formats the world's picture takes. A huge light differs by SDL's scaling only.
TEST_F(LitGradeTest, LightsAddedInTheGradesPassAreSdlsAdditiveCopies) {
    struct Case {
        const char* name;
        std::vector<Light> lights;
        int tolerance;
    };
    const std::vector<Case> cases = {
        {"discs held", kLights, 0}, {"twelve sizes at once", manySizes(), 0}, {"with a huge light", withHugeLight(), 2}};
    for (Uint32 f : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888})
        for (const Case& c : cases) {
            makePicture(f);
            startPicture();
            for (const Light& light : c.lights) painter.drawLight(light);
            painter.drawColorGrade(kGrade);
            const std::vector<Uint32> bySdl = pixels();
            startPicture();
            painter.drawColorGrade(kGrade, c.lights);
            const std::vector<Uint32> inPass = pixels();
            startPicture();
            painter.drawColorGrade(kGrade);
            const std::vector<Uint32> unlit = pixels();

            int largest = 0, lit = 0;
            for (std::size_t i = 0; i < bySdl.size(); ++i) {
                largest = std::max(largest, difference(bySdl[i], inPass[i]));
                lit += bySdl[i] != unlit[i];
            }
            const std::string what = std::string(c.name) + " on " + SDL_GetPixelFormatName(f);
            EXPECT_LE(largest, c.tolerance) << what;
            std::printf("%s: largest difference %d\n", what.c_str(), largest);
            EXPECT_GT(lit, kPictureW * kPictureH / 3) << what << ": the lights lit too little to tell";
        }
}

// A grade (with its lights) on boxes of the target changes them as the grade of the whole picture does, and
// nothing outside it: on a picture of ours in the grade's pass, and on the window through SDL's passes (there
// without the huge light, whose scaled copy SDL samples otherwise when it is clipped).
TEST_F(LitGradeTest, AGradeOnBoxesIsTheWholeGradeThereAndNothingElsewhere) {
    for (bool window : {false, true}) {
        onWindow = window;
        const std::string where = window ? "on the window" : "on a picture";
        const std::vector<Light> lights = window ? kLights : withHugeLight();
        startPicture();
        painter.drawColorGrade(kGrade, lights);
        const std::vector<Uint32> whole = pixels();
        startPicture();
        const std::vector<Uint32> before = pixels();

        // One box or several (as a frame drawn again where it changed gives them).
        const std::vector<std::vector<SDL_Rect>> cases = {
            {{0, 0, width(), height()}}, {{17, 9, 40, 23}},      {{100, 70, 80, 80}},           {{-5, -7, 12, 10}},
            {{59, 44, 1, 1}},            {{0, 33, width(), 17}}, {{200, 10, 5, 5}},             {{3, 4, 20, 30}, {40, 50, 33, 21}},
        };
        for (const std::vector<SDL_Rect>& boxes : cases) {
            startPicture();
            ClipBoxes clip(renderer());
            clip.set(boxes);
            painter.clipTo(&clip);
            painter.drawColorGrade(kGrade, lights);
            painter.clipTo(nullptr);
            clip.clear();
            const std::vector<Uint32> got = pixels();
            int wrong = 0;
            for (int y = 0; y < height(); ++y)
                for (int x = 0; x < width(); ++x) {
                    const bool inside = std::any_of(boxes.begin(), boxes.end(), [&](const SDL_Rect& b) {
                        return x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h;
                    });
                    const std::size_t i = std::size_t(y * width() + x);
                    if (got[i] != (inside ? whole[i] : before[i]) && wrong++ < 3)
                        ADD_FAILURE() << where << ", " << boxes.size() << " box(es) from " << boxes[0].x << "," << boxes[0].y
                                      << ": pixel " << x << "," << y << (inside ? " inside" : " outside") << " is " << std::hex
                                      << got[i] << ", expected " << (inside ? whole[i] : before[i]);
                }
            EXPECT_EQ(wrong, 0) << where;
        }
        EXPECT_NE(whole, before) << where << ": the grade changed nothing";
    }
}

// Rain is drawn over the graded picture, each drop in the colour the lights and the grade give the pixel at
// its centre: that looks as the drop drawn under them and graded with the rest, to within the change of
// light and vignette across a drop, and where a lamp lifts a drop past white (it stops at white over the
// grade; under it, the light left over lit the pixels behind a see-through drop).
TEST_F(LitGradeTest, ADropDrawnOverTheGradeInItsLitGradedColourLooksAsOneDrawnUnderIt) {
    struct Drop {
        SDL_FPoint centre;
        Color color;
    };
    // In the open, at the corners under the vignette, near the lamp and in its glow, fading out.
    const std::vector<Drop> drops = {{{60, 20}, {0.93f, 0.96f, 1, 0.95f}}, {{150, 112}, {0.9f, 0.9f, 1, 0.95f}},
                                     {{8, 110}, {0.3f, 0.5f, 0.9f, 1}},    {{92, 58}, {0.93f, 0.96f, 1, 0.95f}},
                                     {{112, 70}, {0.85f, 0.9f, 1, 0.5f}},  {{128, 60}, {0.93f, 0.96f, 1, 0.7f}},
                                     {{80, 45}, {0.4f, 0.5f, 0.7f, 0.9f}},  {{105, 75}, {0.3f, 0.4f, 0.6f, 1}}};
    constexpr float kRadius = 2.5f;
    const Light lamp{{95, 60}, 45, Color{1, 0.85f, 0.45f, 1}, 0.7f};
    struct Case {
        const char* what;
        std::vector<Light> lights;
        Color added;  // fills in additive blending
        int tolerance;  // on a drop's pixels, in levels: the largest difference and the mean
        double meanTolerance;
    };
    const Case cases[] = {{"unlit", {}, {0, 0, 0, 0}, 4, 1.5}, {"a lamp as in the rain", {lamp}, {0.05f, 0.04f, 0.01f, 0}, 10, 4}};
    // A grade that dims, as the rain's does: one that brightens stops at white, which a sum of colours under
    // it reaches sooner than the drop's own colour.
    const ColorGrade rain{.path = {}, .tint = {0.6f, 0.66f, 0.77f, 1}, .brightness = 0.78f, .saturation = 0.5f, .vignette = 0.45f};
    const GradeTerms terms = gradeTerms(rain);
    for (const Case& c : cases) {
        const SDL_FRect all{0, 0, float(kWidth), float(kHeight)};
        auto lightAndGrade = [&] {
            if (c.added.r + c.added.g + c.added.b > 0) painter.fillRect(all, Color{c.added.r, c.added.g, c.added.b, 1}, BlendMode::Additive);
            painter.drawColorGrade(rain, c.lights);
        };
        startPicture();
        lightAndGrade();
        const std::vector<Uint32> plain = pixels();
        startPicture();
        for (const Drop& d : drops) painter.drawDot(d.centre, kRadius, d.color);
        lightAndGrade();
        const std::vector<Uint32> under = pixels();
        startPicture();
        lightAndGrade();
        for (const Drop& d : drops) {
            const float keep = vignetteKeep(int(d.centre.x * kScale), int(d.centre.y * kScale), kPictureW, kPictureH, terms.vignette);
            painter.drawDot(d.centre, kRadius, litAndGraded(d.color, d.centre, c.lights, c.added, terms, keep));
        }
        const std::vector<Uint32> over = pixels();
        int largest = 0, shown = 0;
        long total = 0;
        for (std::size_t i = 0; i < under.size(); ++i) {
            if (under[i] == plain[i]) continue;  // no drop there
            ++shown;
            largest = std::max(largest, difference(under[i], over[i]));
            total += difference(under[i], over[i]);
        }
        ASSERT_GT(shown, int(drops.size()) * 6) << c.what << ": the drops showed too little to tell";
        const double mean = double(total) / shown;
        EXPECT_LE(largest, c.tolerance) << c.what;
        EXPECT_LE(mean, c.meanTolerance) << c.what;
        std::printf("%s: largest difference %d, mean %.2f over %d pixels\n", c.what, largest, mean, shown);
    }
}
