#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/backends/sdl/frame_renderer.h"
#include "sdl_test_support.h"

namespace {

using namespace engine;

// A picture held in tiles, drawn at the zooms a pinch reaches, at other window scales and at a lower
// render scale: the pixels along each of the grid's lines match the same picture drawn whole, as the
// pixels away from the lines do.
class TileSeamsTest : public sdl_testing::CanvasTest {
protected:
    static constexpr int kRaster = 2560;  // held in tiles above TextureCache::kTiledAbove
    static constexpr const char* kPicture = "hills.svg";

    struct Shot {
        SurfacePtr tiled, whole;
    };
    // The picture zoomed about the screen's top left corner, whose lines fall between pixels at every zoom.
    Shot shoot(float zoom, Vec2 screen, float renderScale) {
        const DrawRect rect{-37.3f * zoom, -51.7f * zoom, 0.3f * kRaster * zoom, 0.3f * kRaster * zoom};
        Shot shot;
        for (DrawKind kind : {DrawKind::TiledPicture, DrawKind::Picture}) {
            DrawFrame request;
            request.screen = screen;
            request.renderScale = renderScale;
            request.hasWorld = true;
            DrawRequest& picture = request.add(kind, DrawLayer::World, rect);
            picture.texture = kPicture;
            picture.rasterWidth = picture.rasterHeight = kRaster;
            frameRenderer.draw(request);
            (kind == DrawKind::Picture ? shot.whole : shot.tiled) = frame();
        }
        return shot;
    }
    // The mean difference from the whole picture along column (or row) `at` of the screen, in levels.
    static double difference(const Shot& shot, int at, bool column) {
        SDL_Surface* tiled = shot.tiled.get();
        const int length = column ? tiled->h : tiled->w;
        double sum = 0;
        for (int i = 0; i < length; ++i) {
            const int x = column ? at : i, y = column ? i : at;
            const SDL_Color a = sdl_testing::pixelAt(tiled, x, y), b = sdl_testing::pixelAt(shot.whole.get(), x, y);
            sum += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
        return sum / length;
    }

    FrameRenderer frameRenderer{renderer()};
};

TEST_F(TileSeamsTest, TheTilesMeetWithoutASeamAtEveryZoomAndScale) {
    struct Case {
        const char* what;
        Vec2 screen;  // drawing units on the 160 x 120 pixel canvas
        float renderScale;
    };
    const std::vector<Case> cases = {
        {"window at its own size", {160, 120}, 1},
        {"window scaled up", {128, 96}, 1},
        {"window scaled down", {200, 150}, 1},
        {"lower render scale", {160, 120}, 0.7f},
    };
    for (const Case& c : cases) {
        SDL_RenderSetLogicalSize(renderer(), int(c.screen.x), int(c.screen.y));
        const float pixelsPerUnit = float(kWidth) / c.screen.x;
        for (float zoom : {0.77f, 1.0f, 1.37f, 2.5f}) {
            const Shot shot = shoot(zoom, c.screen, c.renderScale);
            const SvgTiles* grid = frameRenderer.textures().tiles(kPicture, kRaster, kRaster);
            ASSERT_NE(grid, nullptr);
            const float perRasterPixel = 0.3f * kRaster * zoom / float(grid->width());
            for (bool column : {true, false}) {
                const int length = column ? kWidth : kHeight;
                const float origin = column ? -37.3f * zoom : -51.7f * zoom;
                // Away from the lines: what drawing in tiles changes anyway (filtering at the tiles' edges).
                double ordinary = 0;
                for (int at = 0; at < length; ++at) ordinary += difference(shot, at, column);
                ordinary /= length;
                int lines = 0;
                for (int side = SvgTiles::kTileSide; side < grid->width(); side += SvgTiles::kTileSide) {
                    const float pixel = (origin + float(side) * perRasterPixel) * pixelsPerUnit;
                    if (pixel < 2 || pixel > float(length - 2)) continue;
                    ++lines;
                    for (int at = int(pixel) - 1; at <= int(pixel) + 1; ++at)
                        EXPECT_LE(difference(shot, at, column), ordinary + 4)
                            << c.what << ", zoom " << zoom << (column ? ", column " : ", row ") << at << " (ordinary " << ordinary << ")";
                }
                EXPECT_GT(lines, 0) << c.what << ", zoom " << zoom << ": no line on the screen";
            }
        }
    }
}

}  // namespace
