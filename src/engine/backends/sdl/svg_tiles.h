#pragma once
// A picture too large to hold whole on screen (a stage background several screens wide), cut into square
// tiles of its raster, so only the tiles in view (and a margin) are made and kept. Tiles asked for together
// are rasterised together: each run of neighbouring tiles in a row is one band, rasterised from the SVG with
// the root's view box narrowed to the band and then cut, so the document is parsed once per band rather than
// once per tile (the parse costs more than rasterising a tile). Bands run on a few shared worker threads;
// textures are made on the renderer's thread when a tile is first drawn.
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/backends/sdl/sdl_handles.h"

namespace engine {

// The root element's view box: what part of the drawing the picture shows.
struct SvgViewBox {
    float x = 0, y = 0, width = 0, height = 0;
};

// Runs `job` on the few threads shared by every tile grid and picture cache.
void runOnPictureWorkers(std::function<void()> job);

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

    // Asks for the tile unless it is made or under way; what was asked for starts on the workers, in bands,
    // at the next start() or take(). A tile in view goes ahead of every other picture; one only around the view
    // (wanted by a pan) waits behind the pictures a frame needs now.
    void prepare(int column, int row, bool inView = true);
    void start();
    // The tile's pixels, waiting for its band; hands them over once. Null when rasterising failed.
    SurfacePtr take(int column, int row);
    bool pending(int column, int row) const;
    // Tiles asked for or under way that were not taken yet.
    bool anyPending() const { return !asked_.empty() || !work_.empty(); }
    // Its band is rasterised and the tile not taken yet: take() would not wait.
    bool made(int column, int row) const;
    // Called between frames: frees the tiles made or under way for cells no prepare() asked for since the last
    // call, once made, so a view that moved on leaves no pixels behind outside the picture budget.
    void forgetUnasked();
    int documentsParsed() const { return parsed_; }

    // The longest band, in tiles: longer bands parse less often but hold a larger raster while cutting.
    static constexpr int kBandTiles = 4;

private:
    using Cell = std::pair<int, int>;
    struct Band;
    SvgTiles(std::string svg, SvgViewBox box, int width, int height)
        : svg_(std::move(svg)), box_(box), width_(width), height_(height) {}
    SDL_Surface* rasterise(SDL_Rect area) const;
    void startBand(int row, int firstColumn, int endColumn, bool inView);

    std::string svg_;
    SvgViewBox box_;
    int width_, height_;
    int parsed_ = 0;
    std::vector<Cell> asked_;  // since the last start(), in the order first asked for
    std::set<Cell> askedAround_;  // those of them only around the view
    std::set<Cell> wanted_;  // since the last forgetUnasked()
    std::map<Cell, std::shared_future<std::shared_ptr<Band>>> work_;
};

}  // namespace engine
