#include "engine/backends/sdl/frame_renderer.h"

#include "engine/core/engine.h"
#include "engine/frame/frame_builder.h"
#include "engine/input/input.h"
#include "engine/render/light2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_process_volume.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/rect_transform.h"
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
constexpr SDL_Color kYellow{255, 204, 0, 255};

// The fixture scene on a 160x120 screen at 100 pixels per world unit: sprites at (30, 60) and (130, 60),
// a yellow band over a third sprite at (80, 105), a half-filled red bar at (150, 10), a blue label at the
// top left.
class FrameRendererTest : public CanvasTest {
protected:
    FrameRendererTest() {
        eng.service<Input>().setScreen({kWidth, kHeight, 0});
        eng.loadSceneNow(0);
        eng.step(1.0 / 60);
    }
    ~FrameRendererTest() override { RenderSettings::setRenderScale(1); }
    SurfacePtr draw() {
        frame.draw(builder.build(eng, false));
        return CanvasTest::frame();
    }
    SDL_Color at(SDL_Surface* s, int x, int y) const { return sdl_testing::pixelAt(s, x, y); }

    Engine eng;
    FrameBuilder builder;
    FrameRenderer frame{renderer()};
};

TEST_F(FrameRendererTest, SpritesStandWhereTheCameraShowsThemMirroredAndInDrawOrder) {
    SurfacePtr f = draw();
    struct Case {
        const char* what;
        int x, y;
        SDL_Color expected;
    };
    const std::vector<Case> cases = {
        {"plain, top left", 25, 45, kRed},        {"plain, top right", 35, 45, kGreen},
        {"plain, bottom left", 25, 75, kBlue},    {"plain, bottom right", 35, 75, kWhite},
        {"mirrored, top left", 125, 45, kGreen},  {"mirrored, top right", 135, 45, kRed},
        {"band drawn over", 75, 110, kYellow},    {"sprite under the band", 75, 90, kRed},
        {"background", 80, 20, kBlack},
    };
    for (const Case& c : cases) EXPECT_TRUE(near(at(f.get(), c.x, c.y), c.expected)) << c.what << ": " << describe(at(f.get(), c.x, c.y));
}

// Blown up to 2400 pixels, a picture is held in tiles: only those around the screen are made, the signature
// pass makes none, and the quarters still meet where the sprite stands, mirrored or not.
TEST_F(FrameRendererTest, APictureFarLargerThanTheScreenIsDrawnFromTheTilesInView) {
    for (const char* name : {"Mirrored", "Band", "Under"}) eng.find(name)->setActive(false);
    GameObject& plain = *eng.find("Plain");
    plain.transform().setLocalScale({120, 120, 1});
    for (bool mirrored : {false, true}) {
        plain.getComponent<SpriteRenderer>()->flipX = mirrored;
        eng.step(1.0 / 60);
        const int loads = frame.textures().loads();
        frameSignature(builder.build(eng, false));
        EXPECT_EQ(frame.textures().loads(), loads) << mirrored;
        SurfacePtr f = draw();
        if (!mirrored) {
            EXPECT_GT(frame.textures().loads(), loads);
        }
        const SDL_Color left = mirrored ? kGreen : kRed, right = mirrored ? kRed : kGreen;
        const std::vector<std::pair<SDL_Point, SDL_Color>> probes = {
            {{25, 55}, left}, {{35, 55}, right}, {{25, 65}, mirrored ? kWhite : kBlue}, {{150, 110}, mirrored ? kBlue : kWhite}};
        for (const auto& [p, expected] : probes)
            EXPECT_TRUE(near(at(f.get(), p.x, p.y), expected)) << mirrored << " at " << p.x << "," << p.y << ": " << describe(at(f.get(), p.x, p.y));
    }
    // 2400 / 256 = 10 tiles a side; the 160 x 120 screen and its ring need a handful of them.
    EXPECT_LE(frame.textures().count(), 12u);
}

// An opaque panel over the whole screen hides the world, which is then not drawn; the world is back,
// unchanged and with no new picture to make, when the panel goes.
TEST_F(FrameRendererTest, AnOpaquePanelOverTheScreenHidesTheWorldUntilItGoes) {
    for (const char* name : {"Mirrored", "Band", "Under"}) eng.find(name)->setActive(false);
    eng.find("Plain")->transform().setLocalScale({120, 120, 1});
    eng.step(1.0 / 60);
    SurfacePtr world = draw();
    GameObject& overlay = eng.createObject("Overlay");
    overlay.addComponent<Canvas>().sortingOrder = 5;
    GameObject& panel = eng.createObject("Panel", &overlay);
    panel.addComponent<RectTransform>().sizeDelta = {kWidth, kHeight};
    panel.addComponent<Image>().sprite = AssetRef<Sprite>("quadrants.svg");
    eng.step(1.0 / 60);
    draw();  // the panel's picture is made
    const int loads = frame.textures().loads();
    for (int i = 0; i < 3; ++i) {
        SurfacePtr covered = draw();
        EXPECT_TRUE(near(at(covered.get(), 20, 20), kRed)) << describe(at(covered.get(), 20, 20));
        EXPECT_TRUE(near(at(covered.get(), 140, 100), kWhite)) << describe(at(covered.get(), 140, 100));
    }
    overlay.setActive(false);
    eng.step(1.0 / 60);
    SurfacePtr back = draw();
    EXPECT_EQ(frame.textures().loads(), loads);
    for (SDL_Point p : {SDL_Point{25, 55}, {35, 55}, {25, 65}, {150, 110}})
        EXPECT_TRUE(near(at(back.get(), p.x, p.y), at(world.get(), p.x, p.y), 0)) << p.x << "," << p.y;
}

TEST_F(FrameRendererTest, AnotherScenesFirstFrameLetsTheLastScenesPicturesGo) {
    draw();
    ASSERT_GT(frame.textures().count(), 0u);
    draw();
    const int loads = frame.textures().loads();
    EXPECT_GT(frame.textures().count(), 0u);
    eng.newScene("Empty");
    draw();
    EXPECT_EQ(frame.textures().count(), 0u);
    EXPECT_EQ(frame.textures().loads(), loads);
}

TEST_F(FrameRendererTest, ScreenCanvasesDrawFilledImagesAndColouredLabels) {
    SurfacePtr f = draw();
    EXPECT_TRUE(near(at(f.get(), 144, 10), kRed)) << describe(at(f.get(), 144, 10));
    EXPECT_TRUE(near(at(f.get(), 156, 10), kBlack)) << describe(at(f.get(), 156, 10));
    int blueInk = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) {
            SDL_Color c = at(f.get(), x, y);
            blueInk += c.b > 150 && c.r < 80;
        }
    EXPECT_GT(blueInk, 20);
}

TEST_F(FrameRendererTest, LightsAddAndTheColourGradeDarkens) {
    const int before = at(draw().get(), 80, 60).r;
    GameObject& lamp = eng.createObject("Lamp");
    lamp.addComponent<Light2D>().radius = 0.5f;
    EXPECT_GT(at(draw().get(), 80, 60).r, before + 100);
    eng.destroy(lamp);
    eng.step(1.0 / 60);

    eng.createObject("Look").addComponent<PostProcessVolume>().profile = AssetRef<ColorGrade>("Profiles/half.json");
    EXPECT_TRUE(near(at(draw().get(), 35, 75), SDL_Color{128, 128, 128, 255}, 4)) << describe(at(draw().get(), 35, 75));
}

TEST_F(FrameRendererTest, ParticlesAreDrawnAtTheirPlaceInTheirColour) {
    GameObject& sparks = eng.createObject("Sparks");
    sparks.transform().setLocalPosition({0, 0.4f, 0});
    auto& system = sparks.addComponent<ParticleSystem>();
    system.speed = 0;
    system.size = 0.2f;
    system.startColor = system.endColor = Color{0, 1, 0, 1};
    system.emit(3);
    EXPECT_TRUE(near(at(draw().get(), 80, 20), kGreen)) << describe(at(draw().get(), 80, 20));
}

TEST_F(FrameRendererTest, ALowerRenderScaleKeepsThePictureInPlace) {
    RenderSettings::setRenderScale(0.5f);
    SurfacePtr f = draw();
    EXPECT_TRUE(near(at(f.get(), 25, 45), kRed, 40)) << describe(at(f.get(), 25, 45));
    EXPECT_TRUE(near(at(f.get(), 135, 45), kRed, 40)) << describe(at(f.get(), 135, 45));
    // The interface is not scaled down with the world.
    EXPECT_TRUE(near(at(f.get(), 144, 10), kRed)) << describe(at(f.get(), 144, 10));
}

TEST_F(FrameRendererTest, ImmediateButtonsAreDrawnWhereTheyWereAskedFor) {
    const int before = at(draw().get(), 80, 20).r;
    eng.service<ImmediateGui>().button({{60, 10}, {100, 30}}, "OK");
    SDL_Color c = at(draw().get(), 62, 12);
    EXPECT_GT(c.r + c.g + c.b, 3 * before + 60) << describe(c);
}

TEST_F(FrameRendererTest, AWorldSpaceCanvasIsDrawnWhereItStandsInTheWorld) {
    GameObject& board = eng.createObject("Board");
    board.transform().setLocalPosition({0, 0.45f, 0});
    board.addComponent<Canvas>().renderMode = CanvasRenderMode::WorldSpace;
    board.addComponent<RectTransform>().sizeDelta = {0.2f, 0.2f};
    GameObject& patch = eng.createObject("Patch", &board);
    patch.addComponent<RectTransform>().sizeDelta = {0.2f, 0.2f};
    patch.addComponent<Image>().color = Color{0, 1, 0, 1};
    SurfacePtr f = draw();
    EXPECT_TRUE(near(at(f.get(), 80, 15), kGreen)) << describe(at(f.get(), 80, 15));
    EXPECT_TRUE(near(at(f.get(), 80, 30), kBlack)) << describe(at(f.get(), 80, 30));
}

// An unusable control is dimmed, unless it has a picture of its own for that look, shown undimmed.
TEST_F(FrameRendererTest, AnUnusableControlShowsItsOwnPictureOrElseIsDimmed) {
    GameObject& overlay = eng.createObject("Overlay");
    overlay.addComponent<Canvas>().sortingOrder = 5;
    GameObject& key = eng.createObject("Key", &overlay);
    key.transform().setLocalPosition({0, 0, 0});  // the screen's centre: (80, 60)
    key.addComponent<RectTransform>().sizeDelta = {40, 40};
    key.addComponent<Image>();
    Button& button = key.addComponent<Button>();
    EXPECT_TRUE(near(at(draw().get(), 70, 50), kWhite)) << "usable";
    button.setInteractable(false);
    const SDL_Color dimmed = at(draw().get(), 70, 50);
    EXPECT_LT(dimmed.r, 200) << describe(dimmed);
    EXPECT_GT(dimmed.r, 60) << describe(dimmed);
    button.disabledSprite = AssetRef<Sprite>("quadrants.svg");
    SurfacePtr f = draw();
    EXPECT_TRUE(near(at(f.get(), 70, 50), kRed)) << describe(at(f.get(), 70, 50));
    EXPECT_TRUE(near(at(f.get(), 90, 70), kWhite)) << describe(at(f.get(), 90, 70));
    button.setInteractable(true);
    EXPECT_TRUE(near(at(draw().get(), 70, 50), kWhite)) << "usable again, its own picture";
}

TEST_F(FrameRendererTest, NoCameraShowsOnlyTheInterface) {
    eng.destroy(*eng.find("Main Camera"));
    eng.step(1.0 / 60);
    SurfacePtr f = draw();
    EXPECT_TRUE(near(at(f.get(), 25, 45), kBlack)) << describe(at(f.get(), 25, 45));
    EXPECT_TRUE(near(at(f.get(), 144, 10), kRed));
}

}  // namespace
