// A frame drawn again only where it changed must show exactly what it shows drawn whole. Animated stages play
// on two off-screen canvases, one drawing each frame only where it changed, the other whole; the two must
// agree pixel for pixel, and most frames must have been drawn in parts, or the comparison proves nothing.
#include "content/content_flow_support.h"
#include "content/offscreen_canvas.h"
#include "engine/sdl/sdl_test_support.h"
#include "engine/backends/sdl/frame_renderer.h"
#include "engine/backends/sdl/screen_capture.h"
#include "engine/frame/frame_builder.h"
#include "engine/render/render_settings.h"

namespace {

struct Difference {
    long pixels = 0;
    int x = -1, y = -1;  // the first that differs
};

Difference differenceOf(SDL_Surface* a, SDL_Surface* b) {
    Difference d;
    for (int y = 0; y < a->h; ++y) {
        const auto* rowA = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(a->pixels) + y * a->pitch);
        const auto* rowB = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(b->pixels) + y * b->pitch);
        for (int x = 0; x < a->w; ++x) {
            if ((rowA[x] & 0xFFFFFFu) == (rowB[x] & 0xFFFFFFu)) continue;
            if (d.pixels++ == 0) d = {1, x, y};
        }
    }
    return d;
}

class PartialRedrawTest : public ContentFlowTest {
protected:
    PartialRedrawTest() {
        inParts = openOffscreenCanvas();
        whole = openOffscreenCanvas();
        if (inParts && whole) {
            partsRenderer = std::make_unique<engine::FrameRenderer>(inParts->renderer());
            wholeRenderer = std::make_unique<engine::FrameRenderer>(whole->renderer());
        }
    }
    ~PartialRedrawTest() override { engine::RenderSettings::setRenderScale(1); }

    // Plays `frames` frames of the shown scene, `seconds` apart, on both canvases, and compares those drawn
    // when neither canvas waited for a raster: a picture whose raster is still being made is drawn from its
    // last one, and which frame gets the new one differs between two caches. How many frames were drawn in
    // parts and compared.
    struct Played {
        int drawnInParts = 0, compared = 0;
    };
    Played playBoth(int frames, double seconds) {
        Played played;
        auto waiting = [&] {
            return partsRenderer->textures().rasterisingPictures() || wholeRenderer->textures().rasterisingPictures();
        };
        int settledFor = 0;
        for (int f = 0; f < frames; ++f) {
            play("wait " + std::to_string(seconds) + "\n");
            const engine::DrawFrame& frame = builder.build(eng, false);
            if (!partsRenderer->drawChanged(frame).whole) ++played.drawnInParts;
            wholeRenderer->draw(frame);
            // A raster taken up in a frame is drawn where it shows from the next frame on.
            settledFor = waiting() ? 0 : settledFor + 1;
            const bool made = sdl_testing::waitFor([&] {
                partsRenderer->textures().adoptFinished();
                wholeRenderer->textures().adoptFinished();
                return !waiting();
            });
            if (!made) ADD_FAILURE() << "a raster was never made";
            if (settledFor < 3) continue;
            ++played.compared;
            const engine::SurfacePtr a = engine::readPixels(inParts->renderer()), b = engine::readPixels(whole->renderer());
            if (!a || !b) {
                ADD_FAILURE() << "cannot read the canvases";
                return played;
            }
            const Difference d = differenceOf(a.get(), b.get());
            if (d.pixels > 0) {
                ADD_FAILURE() << "frame " << f << ": " << d.pixels << " pixels differ, the first at " << d.x << "," << d.y;
                return played;
            }
        }
        return played;
    }

    std::unique_ptr<engine::SdlWindow> inParts, whole;
    std::unique_ptr<engine::FrameRenderer> partsRenderer, wholeRenderer;
    engine::FrameBuilder builder;
};

TEST_F(PartialRedrawTest, AnimatedStagesLookTheSameDrawnWhereTheyChangedAsDrawnWhole) {
    ASSERT_TRUE(partsRenderer && wholeRenderer);
    struct Case {
        int stage;
        float renderScale;  // below one: the world is drawn in a picture of its own and stretched
        const char* what;
    };
    const Case cases[] = {
        {8, 0.75f, "the boss and Tata idle, the opening dialogue types"},
        {8, 1.0f, "the same with the world drawn on the window"},
        {9, 0.75f, "the story's lanterns rise over its picture"},
        {3, 1.0f, "rain falls over the graded, lit street"},
        {3, 0.75f, "the same with the world stretched"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " at render scale " << c.renderScale << ": " << c.what);
        engine::RenderSettings::setRenderScale(c.renderScale);
        eng.loadSceneNow(c.stage + 1);
        constexpr int kFrames = 40;
        const Played played = playBoth(kFrames, 0.02);
        EXPECT_GT(played.drawnInParts, kFrames / 2) << "too few frames were drawn in parts";
        EXPECT_GT(played.compared, kFrames / 2) << "too few frames were compared";
    }
}

}  // namespace
