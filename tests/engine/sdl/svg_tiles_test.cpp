#include "engine/backends/sdl/svg_tiles.h"

#include <SDL_image.h>

#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "sdl_test_support.h"

namespace {

using namespace engine;
using sdl_testing::describe;
using sdl_testing::near;
using sdl_testing::pixelAt;

TEST(SvgRootTest, ReadsTheViewBoxOrTheSize) {
    struct Case {
        const char* svg;
        bool readable;
        SvgViewBox box;
    };
    std::vector<Case> cases = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="5 6 80 40"><rect/></svg>)", true, {5, 6, 80, 40}},
        {R"(<?xml version="1.0"?><svg width='30' height='10'><rect/></svg>)", true, {0, 0, 30, 10}},
        {R"(<svg viewBox="0,0,10,20"/>)", true, {0, 0, 10, 20}},
        {R"(<svgx width="3" height="3"/>)", false, {}},
        {R"(<svg viewBox="0 0 0 10"/>)", false, {}},
        {R"(<svg><rect/></svg>)", false, {}},
        {"not a picture", false, {}},
    };
    for (const Case& c : cases) {
        const auto box = svgViewBox(c.svg);
        ASSERT_EQ(box.has_value(), c.readable) << c.svg;
        if (!box) continue;
        EXPECT_FLOAT_EQ(box->x, c.box.x) << c.svg;
        EXPECT_FLOAT_EQ(box->y, c.box.y) << c.svg;
        EXPECT_FLOAT_EQ(box->width, c.box.width) << c.svg;
        EXPECT_FLOAT_EQ(box->height, c.box.height) << c.svg;
    }
}

TEST(SvgRootTest, ShowingAPartReplacesTheRootsSizeAndKeepsTheRest) {
    const std::string svg = R"(<svg xmlns="x" width="40" height="40" viewBox="0 0 40 40" preserveAspectRatio="xMinYMin"><rect width="1"/></svg>)";
    const auto part = svgShowingPart(svg, {10, 20, 5, 2.5f});
    ASSERT_TRUE(part);
    const auto box = svgViewBox(*part);
    ASSERT_TRUE(box);
    EXPECT_FLOAT_EQ(box->x, 10);
    EXPECT_FLOAT_EQ(box->y, 20);
    EXPECT_FLOAT_EQ(box->width, 5);
    EXPECT_FLOAT_EQ(box->height, 2.5f);
    EXPECT_NE(part->find(R"(xmlns="x")"), std::string::npos);
    EXPECT_NE(part->find(R"(<rect width="1"/>)"), std::string::npos);
    EXPECT_EQ(part->find("xMinYMin"), std::string::npos);
    EXPECT_EQ(part->find(R"(width="40")"), std::string::npos);
    EXPECT_FALSE(svgShowingPart("<html></html>", {0, 0, 1, 1}));
}

class SvgTilesTest : public sdl_testing::CanvasTest {};

// Tiles put side by side give the whole raster: same size, same pixels away from the quarters' edges.
TEST_F(SvgTilesTest, TilesTogetherMatchTheWholeRaster) {
    constexpr int kSide = 600;  // not a whole number of tiles
    const std::string file = Assets::fullPath("quadrants.svg");
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    ASSERT_TRUE(rw);
    SurfacePtr whole(IMG_LoadSizedSVG_RW(rw, kSide, kSide));
    SDL_RWclose(rw);
    ASSERT_TRUE(whole);
    std::unique_ptr<SvgTiles> tiles = SvgTiles::open(file, kSide, kSide);
    ASSERT_TRUE(tiles);
    EXPECT_EQ(tiles->width(), kSide);
    EXPECT_EQ(tiles->columns(), (kSide + SvgTiles::kTileSide - 1) / SvgTiles::kTileSide);
    for (int row = 0; row < tiles->rows(); ++row)
        for (int column = 0; column < tiles->columns(); ++column) tiles->prepare(column, row);
    for (int row = 0; row < tiles->rows(); ++row)
        for (int column = 0; column < tiles->columns(); ++column) {
            const SDL_Rect cell = tiles->tileRect(column, row);
            SurfacePtr tile = tiles->take(column, row);
            ASSERT_TRUE(tile) << column << "," << row;
            EXPECT_NEAR(tile->w, cell.w, 1);
            EXPECT_NEAR(tile->h, cell.h, 1);
            EXPECT_FALSE(tiles->pending(column, row));
            for (int y = 2; y < cell.h - 2; y += 37)
                for (int x = 2; x < cell.w - 2; x += 37) {
                    const SDL_Color a = pixelAt(tile.get(), x, y), b = pixelAt(whole.get(), cell.x + x, cell.y + y);
                    ASSERT_TRUE(near(a, b)) << "tile " << column << "," << row << " at " << x << "," << y << ": "
                                            << describe(a) << " vs " << describe(b);
                }
        }
    EXPECT_FALSE(SvgTiles::open(Assets::fullPath("nothing-here.svg"), kSide, kSide));
}

// Neighbouring tiles of a row asked for together come from one rasterisation of the document; a gap or
// another row starts another.
TEST_F(SvgTilesTest, TilesAskedTogetherShareOneParsePerRunOfARow) {
    std::unique_ptr<SvgTiles> tiles = SvgTiles::open(Assets::fullPath("quadrants.svg"), 1400, 1400);
    ASSERT_TRUE(tiles);
    ASSERT_GE(tiles->columns(), 5);
    ASSERT_GE(tiles->rows(), 2);
    for (int column : {0, 1, 2, 4})
        for (int row : {0, 1}) tiles->prepare(column, row);
    EXPECT_TRUE(tiles->pending(4, 1));
    EXPECT_EQ(tiles->documentsParsed(), 0);  // nothing starts before the frame's tiles are all asked for
    tiles->start();
    EXPECT_EQ(tiles->documentsParsed(), 4);  // columns 0-2 and column 4, in each of two rows
    for (int column : {0, 1, 2, 4})
        for (int row : {0, 1}) EXPECT_TRUE(tiles->take(column, row)) << column << "," << row;
    EXPECT_FALSE(tiles->pending(1, 1));
    EXPECT_TRUE(tiles->take(3, 0));  // asked for alone
    EXPECT_EQ(tiles->documentsParsed(), 5);
}

// Between frames, a tile made for a view that moved on (no prepare since the last call) is let go, and made
// again if the view comes back; one still asked for stays.
TEST_F(SvgTilesTest, TilesNoLongerAskedForAreLetGoBetweenFrames) {
    std::unique_ptr<SvgTiles> tiles = SvgTiles::open(Assets::fullPath("quadrants.svg"), 1400, 1400);
    ASSERT_TRUE(tiles);
    tiles->prepare(0, 0);
    tiles->prepare(1, 0);
    tiles->start();
    tiles->forgetUnasked();  // both were asked for
    EXPECT_TRUE(tiles->pending(1, 0));
    EXPECT_EQ(tiles->documentsParsed(), 1);
    // The next frame asks for the first tile only; taking it waits for the band, which made both.
    EXPECT_TRUE(tiles->take(0, 0));
    tiles->forgetUnasked();
    EXPECT_FALSE(tiles->pending(1, 0));
    EXPECT_TRUE(tiles->take(1, 0));
    EXPECT_EQ(tiles->documentsParsed(), 2);
}

}  // namespace
