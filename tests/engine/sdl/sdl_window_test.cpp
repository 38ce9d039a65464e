/*
 * Checks SdlWindow as an off-screen canvas and as a window on the dummy driver: choice of
 * renderer, size, logical scaling, the fullscreen key and screenshots. CanvasTest supplies a
 * 160x120 canvas cleared to black, and tests that need a window open a second one beside it. Most
 * results are judged by reading pixels back, and drawSample supplies a mixed picture where two
 * frames are to be compared.
 */
#include "engine/backends/sdl/sdl_window.h"

#include <SDL_image.h>

#include <filesystem>
#include <vector>

#include "engine/backends/sdl/painter.h"
#include "engine/backends/sdl/text_renderer.h"
#include "engine/backends/sdl/texture_cache.h"
#include "sdl_test_support.h"
#include "support/temp_dir.h"

namespace {

using namespace engine;
using sdl_testing::CanvasTest;
using sdl_testing::describe;
using sdl_testing::near;
using sdl_testing::pixelAt;

// A frame using every kind of drawing, for comparing canvases.
void drawSample(SdlWindow& window) {
    // All three are bound to this window's renderer, so they are made anew for each window drawn
    // to.
    TextureCache textures(window.renderer());
    Painter painter(window.renderer());
    TextRenderer text(window.renderer());
    // Covers whatever the canvas held before, so that frames from two windows can be compared
    // pixel by pixel.
    window.clear(Color{0.1f, 0.2f, 0.3f, 1});
    painter.drawQuad(textures.get("quadrants.svg", 50, 50), {20, 20, 50, 50}, {.rotationDegrees = 30});
    painter.drawLight({{100, 40}, 30, Color{1, 0.8f, 0.2f, 1}});
    text.draw({TextLine{{{"Ab 中文", Color{1, 1, 1, 1}}}}}, {10, 80, 140, 30}, {.pixelSize = 18});
    painter.drawColorGrade({.path = {}, .tint = Color{1, 0.9f, 0.8f, 1}, .vignette = 0.5f});
}

TEST(SoftwareRenderChoiceTest, FollowsTheEnvironment) {
    struct Case {
        const char* software;  // LOOKOUT_SOFTWARE_RENDER, null for unset
        const char* driver;    // SDL_VIDEODRIVER
        bool expected;
    };
    // A 1 asks for software even with a display driver; with the variable unset, the dummy and
    // offscreen drivers ask for it by themselves. A 0 together with one of those two drivers is
    // not covered.
    std::vector<Case> cases = {
        {"1", "x11", true}, {nullptr, "dummy", true}, {nullptr, "offscreen", true}, {"0", "x11", false}, {nullptr, "x11", false}};
    for (const Case& c : cases) {
        if (c.software) setenv("LOOKOUT_SOFTWARE_RENDER", c.software, 1);
        else unsetenv("LOOKOUT_SOFTWARE_RENDER");
        setenv("SDL_VIDEODRIVER", c.driver, 1);
        EXPECT_EQ(softwareRenderRequested(), c.expected) << (c.software ? c.software : "unset") << " " << c.driver;
    }
    // The environment belongs to the whole process, and the last case leaves x11 set. Without
    // these two lines later tests would go looking for a display.
    unsetenv("LOOKOUT_SOFTWARE_RENDER");
    sdl_testing::useDummyDrivers();
}

class SdlWindowTest : public CanvasTest {};

TEST_F(SdlWindowTest, OffscreenCanvasHasTheAskedSizeAndClears) {
    EXPECT_TRUE(window->isOffscreen());
    EXPECT_TRUE(window->isSoftware());
    SDL_Point size = window->outputSize();
    EXPECT_EQ(size.x, kWidth);
    EXPECT_EQ(size.y, kHeight);
    window->clear(Color{1, 0.5f, 0, 1});
    SurfacePtr f = frame();
    // Half of 255 is 127.5, and the default tolerance of 8 accepts it rounded either way. The four
    // corners show that the clear reached the whole canvas.
    for (SDL_Point p : {SDL_Point{0, 0}, {kWidth - 1, 0}, {0, kHeight - 1}, {kWidth - 1, kHeight - 1}})
        EXPECT_TRUE(near(pixelAt(f.get(), p.x, p.y), SDL_Color{255, 128, 0, 255}));
}

TEST_F(SdlWindowTest, WindowOnTheDummyDriverDrawsTheSamePixelsAsTheOffscreenCanvas) {
    WindowSettings settings{.width = kWidth, .height = kHeight};
    auto shown = SdlWindow::open(settings);
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->isOffscreen());
    EXPECT_TRUE(shown->isSoftware());
    drawSample(*shown);
    drawSample(*window);
    SurfacePtr a = readPixels(shown->renderer()), b = frame();
    ASSERT_EQ(a->w, b->w);
    ASSERT_EQ(a->h, b->h);
    int differing = 0, lit = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            // The tolerance is 0, so red, green and blue must match exactly; near does not look at
            // alpha.
            differing += !near(pixelAt(a.get(), x, y), pixelAt(b.get(), x, y), 0);
            lit += pixelAt(b.get(), x, y).r > 200;
        }
    EXPECT_EQ(differing, 0);
    // Two blank frames would be equal as well, so this makes sure that something bright was drawn.
    EXPECT_GT(lit, 100);
}

TEST_F(SdlWindowTest, LogicalSizeScalesTheDrawingToTheOutput) {
    // A logical 80x60 on 160x120 doubles each coordinate: the rectangle from 10 to 30 covers
    // output pixels 20 to 60, so probes at 25 and 55 are white and those at 15 and 65 black.
    window->setLogicalSize(kWidth / 2, kHeight / 2);
    window->clear(Color{0, 0, 0, 1});
    Painter(renderer()).fillRect({10, 10, 20, 20}, Color{1, 1, 1, 1});
    SurfacePtr f = frame();
    ASSERT_EQ(f->w, kWidth);
    struct Probe {
        int x, y;
        bool white;
    };
    for (Probe p : std::vector<Probe>{{15, 15, false}, {25, 25, true}, {55, 55, true}, {65, 65, false}})
        EXPECT_EQ(pixelAt(f.get(), p.x, p.y).r > 200, p.white) << p.x << "," << p.y;
}

TEST_F(SdlWindowTest, F11TogglesFullscreenAndOtherKeysPassThrough) {
    // The fixture's own canvas is off-screen, so the test opens a window to toggle.
    auto shown = SdlWindow::open({.width = kWidth, .height = kHeight});
    ASSERT_NE(shown, nullptr);
    SDL_Event f11{};
    f11.type = SDL_KEYDOWN;
    f11.key.keysym.sym = SDLK_F11;
    SDL_Event other = f11;
    other.key.keysym.sym = SDLK_a;
    SDL_Event repeat = f11;
    repeat.key.repeat = 1;
    // Later states are compared with this one, so the test holds whichever mode the window opens
    // in.
    bool before = shown->isFullscreen();
    EXPECT_TRUE(shown->handleEvent(f11));
    EXPECT_NE(shown->isFullscreen(), before);
    EXPECT_FALSE(shown->handleEvent(other));
    // Holding F11 sends repeats; if they toggled too, the mode would flip back and forth.
    shown->handleEvent(repeat);
    EXPECT_NE(shown->isFullscreen(), before);
    shown->handleEvent(f11);
    EXPECT_EQ(shown->isFullscreen(), before);
}

TEST_F(SdlWindowTest, ScreenshotIsAPngOfTheFullFrame) {
    // With a logical size of 80x60 the file must still be 160x120: the screenshot takes output
    // pixels, not logical ones.
    window->setLogicalSize(kWidth / 2, kHeight / 2);
    drawSample(*window);
    const auto dir = testing_support::makeTempDir("lookout-sdl-screenshot");
    const auto path = dir / "shot.png";
    ASSERT_TRUE(saveScreenshot(renderer(), path.string()));
    SurfacePtr saved(IMG_Load(path.string().c_str()));
    ASSERT_NE(saved, nullptr);
    SurfacePtr expected = frame();
    ASSERT_EQ(saved->w, kWidth);
    ASSERT_EQ(saved->h, kHeight);
    // PNG loses nothing, so the file is held against the canvas itself with a tolerance of 0, and
    // no fixed colours are needed.
    for (SDL_Point p : {SDL_Point{0, 0}, {45, 45}, {100, 40}, {80, 95}, {kWidth - 1, kHeight - 1}})
        EXPECT_TRUE(near(pixelAt(saved.get(), p.x, p.y), pixelAt(expected.get(), p.x, p.y), 0))
            << p.x << "," << p.y << " " << describe(pixelAt(saved.get(), p.x, p.y));
    std::filesystem::remove_all(dir);
    EXPECT_FALSE(saveScreenshot(renderer(), "/no/such/folder/shot.png"));
}

}  // namespace
