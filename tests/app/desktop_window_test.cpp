// The game in a real window: scripts/test starts an X server without a screen (Xvfb), sets DISPLAY and
// LOOKOUT_XVFB_TEST=1, and runs this test. It starts lookout on the desktop demo, clicks its button with
// xdotool, and compares the window's screenshot with the off-screen frame of the same scene; and it quits the
// title through its confirm dialog, which must close the window.
#include <SDL_image.h>
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/backends/sdl/sdl_backend.h"
#include "engine/base/json_text.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/cursor.h"
#include "engine/sdl/sdl_test_support.h"

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

engine::SurfacePtr loadPng(const fs::path& file) {
    engine::SurfacePtr loaded(IMG_Load(file.string().c_str()));
    if (!loaded) return nullptr;
    return engine::SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

// Fraction of pixels whose colour differs by more than `tolerance` in any channel.
double differingFraction(SDL_Surface* a, SDL_Surface* b, int tolerance) {
    long differing = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            SDL_Color p = sdl_testing::pixelAt(a, x, y), q = sdl_testing::pixelAt(b, x, y);
            differing += std::abs(p.r - q.r) > tolerance || std::abs(p.g - q.g) > tolerance || std::abs(p.b - q.b) > tolerance;
        }
    return double(differing) / double(a->w * a->h);
}

bool blank(SDL_Surface* s) {
    const Uint32 first = *static_cast<const Uint32*>(s->pixels);
    for (int y = 0; y < s->h; y += 7)
        for (int x = 0; x < s->w; x += 7)
            if (static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x] != first) return false;
    return true;
}

class DesktopWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* on = std::getenv("LOOKOUT_XVFB_TEST");
        if (!on || std::string(on) != "1" || !std::getenv("DISPLAY")) GTEST_SKIP() << "run by scripts/test under Xvfb";
        dir = fs::temp_directory_path() / ("lookout-window-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        if (!dir.empty() && !::testing::Test::HasFailure()) fs::remove_all(dir);
    }
    fs::path dir;
};

// The demo's button, in window pixels: the window opens at the drawing size, so no scaling applies.
constexpr int kButtonX = 640, kButtonY = 610;
constexpr int kDemoScene = 15;

TEST_F(DesktopWindowTest, AClickReachesTheGameAndTheWindowShowsTheOffScreenFrame) {
    const fs::path windowShot = dir / "window.png", offscreenShot = dir / "offscreen.png";
    const std::string lookout = std::string("timeout 60 ") + LOOKOUT_BINARY + " --scene " + std::to_string(kDemoScene);

    // The script comes through a pipe, so the window waits, drawn, while xdotool finds it and clicks.
    const std::string desktop = "SDL_AUDIODRIVER=dummy LOOKOUT_SOFTWARE_RENDER=1 " + lookout + " --data-dir " +
                                (dir / "window-data").string() + " --script - >" + (dir / "out.txt").string() +
                                " 2>" + (dir / "err.txt").string();
    FILE* script = popen(desktop.c_str(), "w");
    ASSERT_TRUE(script);
    std::fputs("frames 10\n", script);
    std::fflush(script);
    const std::string click = "timeout 20 xdotool search --sync --onlyvisible --name '^lookout$' "
                              "mousemove --window %1 " + std::to_string(kButtonX) + " " + std::to_string(kButtonY) +
                              " click 1 >" + (dir / "xdotool.txt").string() + " 2>&1";
    const int clicked = std::system(click.c_str());
    std::fputs("frames 30\n", script);
    std::fputs(("screenshot " + windowShot.string() + "\n").c_str(), script);
    std::fputs("dump object Clicks\n", script);
    const int desktopExit = pclose(script);
    ASSERT_EQ(clicked, 0) << readAll(dir / "xdotool.txt");
    ASSERT_EQ(desktopExit, 0) << readAll(dir / "err.txt");

    EXPECT_NE(readAll(dir / "window-data" / "lookout.log").find("demo button clicked (1 so far)"), std::string::npos)
        << readAll(dir / "window-data" / "lookout.log");
    EXPECT_NE(readAll(dir / "out.txt").find("\"clicks\":1"), std::string::npos) << readAll(dir / "out.txt");

    std::ofstream(dir / "offscreen.txt") << "frames 70\nscreenshot " << offscreenShot.string() << "\n";
    const std::string headless = lookout + " --headless --data-dir " + (dir / "offscreen-data").string() + " --script " +
                                 (dir / "offscreen.txt").string() + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(headless.c_str()), 0);

    engine::SurfacePtr shown = loadPng(windowShot), offscreen = loadPng(offscreenShot);
    ASSERT_TRUE(shown && offscreen);
    ASSERT_EQ(shown->w, offscreen->w);
    ASSERT_EQ(shown->h, offscreen->h);
    EXPECT_FALSE(blank(shown.get()));
    // Particles fly on real time in the window and on the fixed step off-screen; all else is the same.
    EXPECT_LT(differingFraction(shown.get(), offscreen.get(), 40), 0.02);
}

// The title's quit button and the confirm dialog's yes, in window pixels.
constexpr int kQuitX = 1000, kQuitY = 565, kYesX = 495, kYesY = 500;

TEST_F(DesktopWindowTest, QuittingThroughTheTitlesQuestionClosesTheWindow) {
    // The window waits on the piped script between the clicks, so each click is taken by the frames after it.
    const std::string desktop = "SDL_AUDIODRIVER=dummy LOOKOUT_SOFTWARE_RENDER=1 timeout 60 " + std::string(LOOKOUT_BINARY) +
                                " --scene 0 --data-dir " + (dir / "data").string() + " --script - >" +
                                (dir / "out.txt").string() + " 2>" + (dir / "err.txt").string();
    FILE* script = popen(desktop.c_str(), "w");
    ASSERT_TRUE(script);
    auto clickAt = [&](int x, int y) {
        std::fputs("frames 10\n", script);
        std::fflush(script);
        const std::string click = "timeout 20 xdotool search --sync --onlyvisible --name '^lookout$' mousemove --window %1 " +
                                  std::to_string(x) + " " + std::to_string(y) + " click 1 >>" +
                                  (dir / "xdotool.txt").string() + " 2>&1";
        return std::system(click.c_str());
    };
    EXPECT_EQ(clickAt(kQuitX, kQuitY), 0) << readAll(dir / "xdotool.txt");
    EXPECT_EQ(clickAt(kYesX, kYesY), 0) << readAll(dir / "xdotool.txt");
    std::fputs("frames 10\ndump save\n", script);  // the quit comes first: nothing is dumped
    const int status = pclose(script);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << readAll(dir / "err.txt");
    EXPECT_EQ(readAll(dir / "out.txt"), "");
}

// A window made 4:3 by the player lays the stage's interface out again: the pause button stays whole on the
// screen and a click where it shows opens the pause panel.
TEST_F(DesktopWindowTest, AWindowResizedToFourByThreeKeepsThePauseButtonOnTheScreen) {
    const std::string desktop = "SDL_AUDIODRIVER=dummy LOOKOUT_SOFTWARE_RENDER=1 timeout 60 " + std::string(LOOKOUT_BINARY) +
                                " --scene 1 --data-dir " + (dir / "data").string() + " --script - >" +
                                (dir / "out.txt").string() + " 2>" + (dir / "err.txt").string();
    FILE* script = popen(desktop.c_str(), "w");
    ASSERT_TRUE(script);
    std::fputs("frames 10\n", script);
    std::fflush(script);
    constexpr int kWidth = 800, kHeight = 600;
    const std::string resize = "timeout 20 xdotool search --sync --onlyvisible --name '^lookout$' windowsize --sync %1 " +
                               std::to_string(kWidth) + " " + std::to_string(kHeight) + " >" +
                               (dir / "xdotool.txt").string() + " 2>&1";
    const int resized = std::system(resize.c_str());
    std::fputs("frames 30\ndump object Canvas/HUD/PauseButton\n", script);
    std::fflush(script);
    // The drawing area keeps its height and takes the window's shape.
    const float drawingHeight = engine::SdlBackend::kDrawingHeight;
    const float drawingWidth = std::round(drawingHeight * kWidth / kHeight);
    // The dump is read once the script has printed it; the window waits on the pipe meanwhile.
    std::string dumped;
    for (int tries = 0; tries < 200 && dumped.find('\n') == std::string::npos; ++tries) {
        ::usleep(50 * 1000);
        dumped = readAll(dir / "out.txt");
    }
    ASSERT_EQ(resized, 0) << readAll(dir / "xdotool.txt");
    ASSERT_NE(dumped.find('\n'), std::string::npos) << readAll(dir / "err.txt");
    const auto rect = engine::Json::parse(dumped.substr(0, dumped.find('\n')))["screenRect"];
    ASSERT_EQ(rect.size(), 4u) << dumped;
    const float x = rect[0], y = rect[1], w = rect[2], h = rect[3];
    EXPECT_GE(x, 0);
    EXPECT_GE(y, 0);
    EXPECT_LE(x + w, drawingWidth + 0.5f);
    EXPECT_LE(y + h, drawingHeight + 0.5f);
    EXPECT_GT(w, 40);  // still a finger's size

    // Window pixels from the top-left; the drawing area fills the window exactly, the shapes being equal.
    const int clickX = int(std::lround((x + w / 2) * kWidth / drawingWidth));
    const int clickY = int(std::lround((drawingHeight - (y + h / 2)) * kHeight / drawingHeight));
    const std::string click = "timeout 20 xdotool search --sync --onlyvisible --name '^lookout$' mousemove --window %1 " +
                              std::to_string(clickX) + " " + std::to_string(clickY) + " click 1 >>" +
                              (dir / "xdotool.txt").string() + " 2>&1";
    EXPECT_EQ(std::system(click.c_str()), 0) << readAll(dir / "xdotool.txt");
    std::fputs("frames 30\ndump object Canvas/Panels/PauseMenu\n", script);
    const int status = pclose(script);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << readAll(dir / "err.txt");
    EXPECT_NE(readAll(dir / "out.txt").find("\"path\":\"Canvas/Panels/PauseMenu\""), std::string::npos)
        << readAll(dir / "out.txt") << readAll(dir / "err.txt");
}

}  // namespace

namespace {

// On a real display the cursor picture is the system's own cursor: moving the mouse redraws nothing.
TEST_F(DesktopWindowTest, TheCursorPictureIsTheSystemCursorAndMovingTheMouseDrawsNoFrame) {
    unsetenv("SDL_VIDEODRIVER");
    engine::WindowSettings settings;
    settings.width = 640;
    settings.height = 360;
    settings.forceSoftware = true;  // no GL probe: its driver keeps memory past the end of the test process
    auto backend = engine::SdlBackend::open(settings);
    ASSERT_TRUE(backend);
    engine::Engine eng;
    backend->attach(eng);
    engine::Assets::setRoot(LOOKOUT_ASSET_DIR);
    eng.service<engine::Cursor>().set(engine::AssetRef<engine::Sprite>("Sprites/UI/cursor_press.svg"), {6, 4});
    eng.step(1.0 / 60);
    backend->draw(eng);
    EXPECT_TRUE(backend->systemShowsCursor());
    EXPECT_NE(SDL_GetCursor(), SDL_GetDefaultCursor());
    const uint64_t drawn = backend->framesPresented();
    for (int i = 0; i < 5; ++i) {
        eng.service<engine::Input>().moveMouse({100.0f + 40 * i, 200});
        eng.step(1.0 / 60);
        backend->draw(eng);
    }
    EXPECT_EQ(backend->framesPresented(), drawn);

    eng.service<engine::Cursor>().set({}, {});
    eng.step(1.0 / 60);
    backend->draw(eng);
    EXPECT_EQ(SDL_GetCursor(), SDL_GetDefaultCursor());
}

}  // namespace
