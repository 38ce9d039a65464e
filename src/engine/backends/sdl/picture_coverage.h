#pragma once
// A coarse map of where a picture has pixels: its area in square blocks, each fully transparent, fully
// opaque or mixed. A copy of the picture at its own size then costs what its visible blocks cover: the
// transparent ones are skipped, and an untinted copy replaces the opaque ones without blending.
#include <SDL.h>

#include <memory>
#include <vector>

namespace engine {

class PictureCoverage {
public:
    static constexpr int kBlock = 32;
    // A smaller picture is copied whole: the few pixels a map would spare cost less than the extra copies.
    static constexpr int kMappedFrom = 256 * 256;

    // The map of a 32-bit picture with alpha of at least `mappedFrom` pixels. Null for other pictures and
    // where a map would spare nothing: no transparent block, and not both opaque and blended ones.
    static std::unique_ptr<PictureCoverage> of(const SDL_Surface* surface, int mappedFrom = kMappedFrom);

    // Rectangles in the picture's pixels, apart from one another, neighbouring blocks merged: together
    // they hold every pixel that is not fully transparent.
    const std::vector<SDL_Rect>& visible() const { return visible_; }
    // The same pixels split into the rectangles of fully opaque blocks and the rest.
    const std::vector<SDL_Rect>& opaque() const { return opaque_; }
    const std::vector<SDL_Rect>& mixed() const { return mixed_; }

    int width() const { return width_; }
    int height() const { return height_; }

private:
    enum class Block : unsigned char { Clear, Mixed, Opaque };
    PictureCoverage(int width, int height) : width_(width), height_(height) {}
    // Rectangles of the blocks `wanted` accepts: runs along each row of blocks, stacked with the same run
    // of the rows below.
    template <class Wanted>
    std::vector<SDL_Rect> rectanglesOf(const std::vector<Block>& blocks, int columns, Wanted wanted) const;

    int width_, height_;
    std::vector<SDL_Rect> visible_, opaque_, mixed_;
};

}  // namespace engine
