#pragma once
// A picture too large to hold whole on screen (a stage background several screens wide), cut into square
// tiles of its raster: each tile is rasterised on its own from the SVG with the root's view box narrowed to
// that tile, so only the tiles in view (and a margin) are made and kept. Rasterising runs on a few shared
// worker threads; textures are made on the renderer's thread when a tile is first drawn.
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/backends/sdl/sdl_handles.h"

namespace engine {

// The root element's view box: what part of the drawing the picture shows.
struct SvgViewBox {
    float x = 0, y = 0, width = 0, height = 0;
};

// The SVG text with its root element's size and view box replaced so that it shows only `part` (in view
// box units) at `part`'s size. Nothing when the text has no readable root element.
std::optional<std::string> svgShowingPart(const std::string& svg, const SvgViewBox& part);
std::optional<SvgViewBox> svgViewBox(const std::string& svg);

class SvgTiles {
public:
    static constexpr int kTileSide = 256;

    // The picture's raster is width x height pixels. Null when the file cannot be read or has no root element.
    static std::unique_ptr<SvgTiles> open(const std::string& file, int width, int height);
    ~SvgTiles();

    int width() const { return width_; }
    int height() const { return height_; }
    int columns() const { return (width_ + kTileSide - 1) / kTileSide; }
    int rows() const { return (height_ + kTileSide - 1) / kTileSide; }
    // The tile's place in the raster (the last column and row may be narrower).
    SDL_Rect tileRect(int column, int row) const;

    // Starts rasterising the tile on a worker unless it is made or under way.
    void prepare(int column, int row);
    // The tile's pixels, waiting for its rasteriser; hands them over once. Null when rasterising failed.
    SurfacePtr take(int column, int row);
    bool pending(int column, int row) const { return work_.count({column, row}) > 0; }

private:
    SvgTiles(std::string svg, SvgViewBox box, int width, int height)
        : svg_(std::move(svg)), box_(box), width_(width), height_(height) {}
    SDL_Surface* rasterise(SDL_Rect tile) const;

    std::string svg_;
    SvgViewBox box_;
    int width_, height_;
    std::map<std::pair<int, int>, std::future<SDL_Surface*>> work_;
};

}  // namespace engine
