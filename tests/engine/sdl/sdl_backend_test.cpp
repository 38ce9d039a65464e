/*
 * Runs the SDL backend against a real Engine on the dummy video driver and checks what passes
 * between them: screen size, pacing, clipboard, quitting, mouse, cursor and redraws. Events go
 * onto SDL's own queue, reach the engine through pollInput and are read from Input after a step.
 * Drawing is judged by pixels read back or by how far framesPresented has moved. The window is
 * 640x480 while the drawing area is 960x720, so positions have to be scaled or flipped between the
 * two.
 */
#include "engine/backends/sdl/sdl_backend.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/camera/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/cursor.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdl_test_support.h"

namespace {

using namespace engine;

// A window of the dummy video driver: drawn in software, no display needed.
class SdlBackendTest : public ::testing::Test {
protected:
    SdlBackendTest() {
        sdl_testing::useDummyDrivers();
        WindowSettings settings;
        settings.width = 640;
        settings.height = 480;
        backend = SdlBackend::open(settings);
        // Throwing here makes the test fail at once, where going on would call attach through a
        // null pointer.
        if (!backend) throw std::runtime_error("no dummy window");
        backend->attach(eng);
    }
    Application& application() { return eng.service<Application>(); }

    // Declared before the backend, so it is destroyed after the backend that was attached to it.
    Engine eng;
    std::unique_ptr<SdlBackend> backend;
};

TEST_F(SdlBackendTest, TheScreenIsTheDrawingAreaAsHighAsTheDesignAndAsWideAsTheWindowsShape) {
    const ScreenInfo& screen = eng.service<Input>().screen();
    EXPECT_EQ(screen.height, SdlBackend::kDrawingHeight);
    EXPECT_EQ(screen.width, 960);  // 720 * 640 / 480
}

TEST_F(SdlBackendTest, FramesArePacedToTheApplicationsTargetRate) {
    application().targetFrameRate = 50;
    backend->pollInput(eng);
    // This step is left out of the total, since the time before it belongs to the set-up and not
    // to the pacing.
    backend->nextFrameStep();
    double total = 0;
    for (int i = 0; i < 10; ++i) total += backend->nextFrameStep();
    // Ten steps at 50 a second should take 10 * 0.02 = 0.2 s. The bounds accept 0.18 to 0.6 s:
    // close below, because frames must not run fast, and wide above, because a loaded machine may
    // sleep too long.
    EXPECT_GT(total, 10 * 0.02 * 0.9);
    EXPECT_LT(total, 10 * 0.02 * 3);
}

TEST_F(SdlBackendTest, TheGamesClipboardTextReachesTheSystem) {
    application().setClipboard("lookout 剪贴板");
    backend->pollInput(eng);
    // SDL returns a copy that the caller has to release with SDL_free.
    char* system = SDL_GetClipboardText();
    EXPECT_STREQ(system, "lookout 剪贴板");
    SDL_free(system);
}

TEST_F(SdlBackendTest, ClosingTheWindowAsksToQuit) {
    EXPECT_FALSE(backend->quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    backend->pollInput(eng);
    EXPECT_TRUE(backend->quitRequested());
}

TEST_F(SdlBackendTest, MouseClicksBecomeFingerZeroOfTheInputModel) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;
    down.button.y = 700;
    SDL_PushEvent(&down);
    backend->pollInput(eng);
    eng.step(backend->nextFrameStep());
    const Input& input = eng.service<Input>();
    ASSERT_EQ(input.touchCount(), 1);
    // SDL counts y from the top and Input from the bottom of the 720-high drawing area: 720 - 700
    // = 20. The x of 100 passes unchanged.
    EXPECT_EQ(input.touch(0).position, (Vec2{100, 20}));
}

TEST_F(SdlBackendTest, TheCursorPictureIsDrawnWithItsHotSpotAtTheMouse) {
    Assets::setRoot(std::string(LOOKOUT_TEST_FIXTURES) + "/sdl");
    eng.service<Cursor>().set(AssetRef<Sprite>("quadrants.svg"), {20, 20});
    eng.service<Input>().moveMouse({100, 600});
    eng.step(1.0 / 60);
    backend->draw(eng);
    SurfacePtr shown = readPixels(backend->window().renderer());
    // Restored before the first assertion, because a failing ASSERT_TRUE leaves the test at once
    // and the root is shared with later tests.
    Assets::setRoot(LOOKOUT_ASSET_DIR);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(backend->systemShowsCursor());  // the dummy driver has no cursor pictures: the frame draws it
    // The picture's centre is its hot spot: red above left of the mouse, white below right.
    // The window shows the 960x720 drawing area at 640x480.
    auto shownAt = [&](float x, float y) {
        // The scale is 480 / 720 = 2/3, so the drawing point (92, 112) is read at window pixel
        // (61, 74).
        const float s = 480.0f / SdlBackend::kDrawingHeight;
        return sdl_testing::pixelAt(shown.get(), int(x * s), int(y * s));
    };
    // moveMouse took y from the bottom, but pixels are counted from the top: 720 - 600 = 120.
    const float x = 100, y = SdlBackend::kDrawingHeight - 600;
    EXPECT_TRUE(sdl_testing::near(shownAt(x - 8, y - 8), SDL_Color{255, 0, 0, 255})) << sdl_testing::describe(shownAt(x - 8, y - 8));
    EXPECT_TRUE(sdl_testing::near(shownAt(x + 8, y + 8), SDL_Color{255, 255, 255, 255})) << sdl_testing::describe(shownAt(x + 8, y + 8));
}

TEST_F(SdlBackendTest, AFrameThatLooksLikeTheOneOnScreenIsNeitherDrawnNorShownAgain) {
    Assets::setRoot(std::string(LOOKOUT_TEST_FIXTURES) + "/sdl");
    GameObject& cam = eng.createObject("Main Camera");
    cam.tag = "MainCamera";
    cam.addComponent<Camera>();
    GameObject& picture = eng.createObject("Picture");
    auto& sprite = picture.addComponent<SpriteRenderer>();
    sprite.sprite = AssetRef<Sprite>("quadrants.svg");
    GameObject& canvas = eng.createObject("Canvas");
    canvas.addComponent<Canvas>();
    canvas.addComponent<RectTransform>();
    GameObject& label = eng.createObject("Label", &canvas);
    label.addComponent<RectTransform>().sizeDelta = {300, 60};
    auto& text = label.addComponent<Text>();
    text.setText("hello");

    // Steps and draws once and returns the growth of the counter, so frames shown earlier don't
    // matter.
    auto frame = [&] {
        eng.step(1.0 / 60);
        const uint64_t before = backend->framesPresented();
        backend->draw(eng);
        return backend->framesPresented() - before;
    };
    EXPECT_EQ(frame(), 1u);  // the first frame is always shown
    EXPECT_EQ(frame(), 0u);  // nothing changed
    struct Change {
        const char* what;
        // The actions hold references to the test's locals, so they must run before it returns.
        std::function<void()> apply;
    };
    // The changes pile up, since none is undone. New text therefore comes before the hidden label:
    // on a label already hidden it would not alter the picture.
    const std::vector<Change> changes = {
        {"moved sprite", [&] { picture.transform().setLocalPosition({0.5f, 0, 0}); }},
        {"tinted sprite", [&] { sprite.color = {1, 0, 0, 1}; }},
        {"new text", [&] { text.setText("world"); }},
        {"hidden label", [&] { label.setActive(false); }},
        {"other picture", [&] { sprite.sprite = AssetRef<Sprite>("wide.svg"); }},
    };
    for (const Change& c : changes) {
        c.apply();
        // The first call must show the change once; the second proves that the new look has become
        // the one compared against.
        EXPECT_EQ(frame(), 1u) << c.what;
        EXPECT_EQ(frame(), 0u) << c.what;
    }
    Assets::setRoot(LOOKOUT_ASSET_DIR);
}

}  // namespace
