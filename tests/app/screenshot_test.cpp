/*
 * Checks the pictures that the headless and desktop backends write, by loading the PNG files back
 * and looking at their pixels. The fixture loads a scene into an engine driven by a headless
 * Runner, and run() feeds script text to a ScriptDriver. Captures don't advance the engine, so two
 * of them can be compared as the same state.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "app/runner.h"
#include "app/script_driver.h"
#include "engine/backends/headless/headless_backend.h"
#include "engine/backends/sdl/sdl_backend.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/sdl/sdl_test_support.h"
#include "support/temp_dir.h"

namespace app {
namespace {

constexpr int kDemoScene = 15;

// Gives null when the file can't be read as an image. The conversion fixes the layout at 32 bits a
// pixel, which distinctColours relies on.
engine::SurfacePtr loadPng(const std::filesystem::path& file) {
    engine::SurfacePtr loaded(IMG_Load(file.string().c_str()));
    if (!loaded) return nullptr;
    return engine::SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

// Looks at every third pixel of every third row. The pitch is in bytes and may exceed the visible
// width, so it is divided by 4 to step over rows of 32-bit pixels.
int distinctColours(SDL_Surface* s) {
    std::set<Uint32> seen;
    for (int y = 0; y < s->h; y += 3)
        for (int x = 0; x < s->w; x += 3) seen.insert(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x]);
    return int(seen.size());
}

// Gives the worst gap in red, green or blue, from 0 to 255, leaving alpha out. It walks a's size,
// so b must be at least as large; the caller asserts equal sizes first.
int largestDifference(SDL_Surface* a, SDL_Surface* b) {
    int worst = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            SDL_Color p = sdl_testing::pixelAt(a, x, y), q = sdl_testing::pixelAt(b, x, y);
            worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
    return worst;
}

// The demo scene, a few frames in, on the headless backend.
class ScreenshotTest : public ::testing::Test {
protected:
    ScreenshotTest() {
        sdl_testing::useDummyDrivers();
        engine::Assets::setRoot(LOOKOUT_ASSET_DIR);
        dir = testing_support::makeTempDir("lookout-shots");
        std::string error;
        data = DataFolder::open((dir / "data").string(), error);
        eng.loadSceneNow(kDemoScene);
    }
    ~ScreenshotTest() override { std::filesystem::remove_all(dir); }
    int run(const std::string& script) {
        std::istringstream in(script);
        return ScriptDriver(runner, *data, out, err).run(in);
    }

    std::filesystem::path dir;
    std::optional<DataFolder> data;
    engine::HeadlessBackend headless;
    engine::Engine eng;
    // Built from headless and eng, so it must stay declared after both.
    Runner runner{headless, eng};
    std::ostringstream out, err;
};

TEST_F(ScreenshotTest, TheScriptsScreenshotIsTheWholeDrawnScreen) {
    const auto file = dir / "shot.png";
    ASSERT_EQ(run("frames 3\nscreenshot " + file.string() + "\n"), ScriptDriver::kDone) << err.str();
    engine::SurfacePtr shot = loadPng(file);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, eng.service<engine::Input>().screen().width);
    EXPECT_EQ(shot->h, eng.service<engine::Input>().screen().height);
    // A blank or flat picture of the right size would pass the checks above, but not this one.
    EXPECT_GT(distinctColours(shot.get()), 200);
}

TEST_F(ScreenshotTest, AHeadlessRunDrawsNothingUntilAScreenshotIsAsked) {
    ASSERT_EQ(run("frames 30\n"), ScriptDriver::kDone) << err.str();
    EXPECT_FALSE(headless.hasCanvas());
}

// The desktop backend under the dummy video driver draws in software, as off-screen frames are drawn.
TEST_F(ScreenshotTest, AWindowsCaptureMatchesTheOffScreenFrameOfTheSameState) {
    runner.runUntilQuit(5);
    const auto offscreen = dir / "offscreen.png", windowed = dir / "window.png";
    std::string error;
    ASSERT_TRUE(headless.captureScreen(offscreen.string(), error)) << error;

    std::unique_ptr<engine::SdlBackend> desktop = engine::SdlBackend::open({});
    ASSERT_TRUE(desktop);
    // The same call must fail before the first draw and succeed after it.
    EXPECT_FALSE(desktop->captureScreen(windowed.string(), error));
    EXPECT_EQ(error, "no frame has been shown yet");
    desktop->attach(eng);
    desktop->draw(eng);
    ASSERT_TRUE(desktop->captureScreen(windowed.string(), error)) << error;

    engine::SurfacePtr a = loadPng(offscreen), b = loadPng(windowed);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->w, b->w);
    ASSERT_EQ(a->h, b->h);
    // One pixel that is off by 3 in one channel is enough to fail.
    EXPECT_LE(largestDifference(a.get(), b.get()), 2);
}

}  // namespace
}  // namespace app
