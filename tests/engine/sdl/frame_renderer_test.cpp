#include "engine/backends/sdl/frame_renderer.h"

#include <algorithm>
#include <cmath>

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
    // The fixture scene loaded again and held waiting to go live (allowActivation lets it go).
    Scene* waitingScene() {
        load = eng.loadSceneAsync(0);
        load->allowActivation = false;
        eng.step(1.0 / 60);
        return eng.openingScene();
    }
    // Prepares the waiting scene's opening frame until all its pictures are made.
    bool prepareAll(Scene& next) {
        return sdl_testing::waitFor([&] {
            frame.prepareOpening(opening.buildOpening(eng, next));
            return !frame.openingTextures()->preparing();
        });
    }

    Engine eng;
    FrameBuilder builder, opening;
    FrameRenderer frame{renderer()};
    std::shared_ptr<SceneLoad> load;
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

// A frame drawn where it changed that changes nothing draws nothing, yet still asks for the tiles in view:
// a tile no frame asks for goes, and the next frame that moves would have to make the screen's tiles again.
TEST_F(FrameRendererTest, FramesThatChangeNothingKeepTheTilesInView) {
    for (const char* name : {"Mirrored", "Band", "Under"}) eng.find(name)->setActive(false);
    eng.find("Plain")->transform().setLocalScale({120, 120, 1});
    eng.step(1.0 / 60);
    frame.drawChanged(builder.build(eng, false));  // the first is drawn whole
    const std::size_t held = frame.textures().count();
    ASSERT_GT(held, 1u);
    for (int i = 0; i < 3; ++i) {
        const FrameRenderer::Drawn drawn = frame.drawChanged(builder.build(eng, false));
        EXPECT_FALSE(drawn.whole);
        EXPECT_TRUE(drawn.boxes.empty());
    }
    EXPECT_EQ(frame.textures().count(), held) << "the tiles in view went while nothing changed";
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

// A view at rest asks for no tile beyond its own; a pan asks for the column it moves towards.
TEST_F(FrameRendererTest, TilesAreAskedForAheadOfAPanOnly) {
    for (const char* name : {"Mirrored", "Band", "Under"}) eng.find(name)->setActive(false);
    eng.find("Plain")->transform().setLocalScale({120, 120, 1});
    eng.step(1.0 / 60);
    draw();
    draw();
    const DrawFrame& built = builder.build(eng, false);
    const auto picture = std::find_if(built.requests.begin(), built.requests.end(),
                                      [](const DrawRequest& r) { return r.kind == DrawKind::TiledPicture; });
    ASSERT_NE(picture, built.requests.end());
    const SDL_Point raster = TextureCache::rasterSize(*picture, 1);
    SvgTiles* tiles = frame.textures().tiles(picture->texture, raster.x, raster.y);
    ASSERT_NE(tiles, nullptr);
    // The column whose left edge lies just right of the screen's right edge.
    const float perPixel = picture->rect.w / float(tiles->width());
    const int rightOfView = int(std::ceil((float(kWidth) - picture->rect.x) / perPixel / float(SvgTiles::kTileSide)));
    const int row = int((float(kHeight) / 2 - picture->rect.y) / perPixel / float(SvgTiles::kTileSide));
    EXPECT_FALSE(tiles->pending(rightOfView, row)) << "at rest";
    GameObject& camera = *eng.find("Main Camera");
    Vec3 at = camera.transform().position();
    at.x += 0.05f;  // the view moves right, less than a tile
    camera.transform().setPosition(at);
    eng.step(1.0 / 60);
    draw();
    EXPECT_TRUE(tiles->pending(rightOfView, row) || tiles->made(rightOfView, row)) << "ahead of the pan";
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

// While the next scene waits to go live its pictures and the tiles in its view are made, and the shown scene
// keeps only what its last frame drew; the first frame of the next scene then makes no picture.
TEST_F(FrameRendererTest, AWaitingScenesPicturesAndTilesInViewAreMadeBeforeItsFirstFrame) {
    draw();
    eng.find("Band")->setActive(false);
    eng.step(1.0 / 60);
    draw();
    const std::size_t shownBefore = frame.textures().count();
    Scene* next = waitingScene();
    ASSERT_NE(next, nullptr);
    for (const char* name : {"Mirrored", "Band", "Under"}) next->find(name)->setActive(false);
    next->find("Plain")->transform().setLocalScale({120, 120, 1});  // held in tiles
    frame.prepareOpening(opening.buildOpening(eng, *next));
    EXPECT_EQ(frame.textures().count(), shownBefore - 1) << "the band's picture, not drawn last frame, stays";
    ASSERT_TRUE(prepareAll(*next));
    const int made = frame.openingTextures()->loads();
    EXPECT_GT(made, 0);
    load->allowActivation = true;
    eng.step(1.0 / 60);
    ASSERT_EQ(&eng.activeScene(), next);
    SurfacePtr f = draw();
    EXPECT_EQ(frame.textures().loads(), made);
    EXPECT_EQ(frame.openingTextures(), nullptr);
    for (const auto& [p, expected] : std::vector<std::pair<SDL_Point, SDL_Color>>{{{25, 55}, kRed}, {{35, 55}, kGreen}, {{25, 65}, kBlue}})
        EXPECT_TRUE(near(at(f.get(), p.x, p.y), expected)) << p.x << "," << p.y << ": " << describe(at(f.get(), p.x, p.y));
}

// A hidden panel named as about to show gets its picture between frames, its hidden part does not, and
// the frame that first shows the panel makes none and draws it.
TEST_F(FrameRendererTest, APanelAboutToShowHasItsPictureMadeBeforeTheFrameThatShowsIt) {
    GameObject& overlay = eng.createObject("Overlay");
    overlay.addComponent<Canvas>().sortingOrder = 5;
    GameObject& panel = eng.createObject("Panel", &overlay);
    panel.addComponent<RectTransform>().sizeDelta = {kWidth, kHeight};
    panel.addComponent<Image>().sprite = AssetRef<Sprite>("quadrants.svg");
    GameObject& hiddenPart = eng.createObject("HiddenPart", &panel);
    hiddenPart.addComponent<RectTransform>().sizeDelta = {40, 20};
    hiddenPart.addComponent<Image>().sprite = AssetRef<Sprite>("wide.svg");
    hiddenPart.setActive(false);
    overlay.setActive(false);
    eng.step(1.0 / 60);
    draw();
    FrameBuilder soon;
    EXPECT_TRUE(soon.buildShownSoon(eng).requests.empty()) << "nothing named yet";
    eng.activeScene().showSoon(overlay);
    const DrawFrame& named = soon.buildShownSoon(eng);
    ASSERT_EQ(named.requests.size(), 1u) << "the panel's picture, not its hidden part's";
    EXPECT_EQ(named.requests[0].texture, "quadrants.svg");
    const int before = frame.textures().loads();
    ASSERT_TRUE(sdl_testing::waitFor([&] {
        frame.prepareShownSoon(soon.buildShownSoon(eng));
        return !frame.textures().preparing();
    }));
    const int made = frame.textures().loads();
    EXPECT_EQ(made, before + 1);
    overlay.setActive(true);
    eng.step(1.0 / 60);
    SurfacePtr shown = draw();
    EXPECT_EQ(frame.textures().loads(), made);
    EXPECT_TRUE(near(at(shown.get(), 20, 20), kRed)) << describe(at(shown.get(), 20, 20));
    EXPECT_TRUE(soon.buildShownSoon(eng).requests.empty()) << "shown: drawn by the frame itself";
}

// What a waiting scene's start will show (named while it waits) is made with its opening frame, so its first
// frame makes no picture even though its start shows more than its file did.
TEST_F(FrameRendererTest, WhatAWaitingScenesStartShowsIsMadeBeforeItsFirstFrame) {
    draw();
    Scene* next = waitingScene();
    ASSERT_NE(next, nullptr);
    GameObject* bar = next->find("Canvas/Bar");
    ASSERT_NE(bar, nullptr);
    bar->getComponent<Image>()->sprite = AssetRef<Sprite>("wide.svg");
    bar->setActive(false);
    next->showSoon(*bar);
    ASSERT_TRUE(prepareAll(*next));
    const int made = frame.openingTextures()->loads();
    load->allowActivation = true;
    eng.step(1.0 / 60);
    ASSERT_EQ(&eng.activeScene(), next);
    bar->setActive(true);  // as the scene's start would
    eng.step(1.0 / 60);
    draw();
    EXPECT_EQ(frame.textures().loads(), made);
}

// While a scene waits, the shown scene keeps the pictures its screen draws; once the screen stands still (no
// frame drawn since the last preparation) they go, and a later change makes them again.
TEST_F(FrameRendererTest, AStillScreenLetsItsPicturesGoWhileTheNextSceneWaits) {
    draw();
    Scene* next = waitingScene();
    ASSERT_NE(next, nullptr);
    frame.prepareOpening(opening.buildOpening(eng, *next));
    const std::size_t drawn = frame.textures().count();
    EXPECT_GT(drawn, 0u) << "drawn by the last frame";
    draw();
    frame.prepareOpening(opening.buildOpening(eng, *next));
    EXPECT_EQ(frame.textures().count(), drawn) << "a frame was drawn since";
    frame.prepareOpening(opening.buildOpening(eng, *next));
    EXPECT_EQ(frame.textures().count(), 0u) << "the screen stood still";
    SurfacePtr again = draw();
    EXPECT_EQ(frame.textures().count(), drawn);
    EXPECT_TRUE(near(at(again.get(), 25, 55), kRed)) << describe(at(again.get(), 25, 55));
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
