/*
 * Sorts a picture's pixels into blocks by their alpha and turns the blocks into rectangles to
 * copy. One pass over the pixels gathers two flags per block, which then settle its kind. The same
 * grid is walked three times, once per list, so the lists agree on what is clear. Pictures that
 * cannot gain from a map leave early with null.
 */
#include "engine/backends/sdl/picture_coverage.h"

#include <algorithm>
#include <cstdint>

namespace engine {

std::unique_ptr<PictureCoverage> PictureCoverage::of(const SDL_Surface* surface, int mappedFrom) {
    // The scan reads each pixel as one Uint32 and needs alpha bits to test, so other layouts are
    // turned away here.
    if (!surface || !surface->pixels || surface->format->BytesPerPixel != 4 || surface->format->Amask == 0) return nullptr;
    if (surface->w <= 0 || surface->h <= 0 || std::int64_t(surface->w) * surface->h < mappedFrom) return nullptr;
    const Uint32 alpha = surface->format->Amask;
    // Rounded up so a partial block at the edge counts: a width of 300 gives 10 columns, the last
    // 12 pixels wide.
    const int columns = (surface->w + kBlock - 1) / kBlock, rows = (surface->h + kBlock - 1) / kBlock;
    // Per block: whether any pixel shows, and whether any lets what lies under it through.
    std::vector<unsigned char> shows(std::size_t(columns) * rows, 0), seeThrough(shows.size(), 0);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        const std::size_t rowOfBlocks = std::size_t(y / kBlock) * columns;
        for (int column = 0; column < columns; ++column) {
            // `any` ends non-zero if one pixel shows; `all` keeps full alpha only if every pixel
            // has it, so a single 254 among 255s makes the block see-through.
            Uint32 any = 0, all = alpha;
            for (int x = column * kBlock, end = std::min(surface->w, x + kBlock); x < end; ++x) {
                any |= row[x] & alpha;
                all &= row[x];
            }
            shows[rowOfBlocks + column] |= any != 0;
            seeThrough[rowOfBlocks + column] |= (all & alpha) != alpha;
        }
    }
    std::vector<Block> blocks(shows.size());
    bool anyClear = false, anyOpaque = false, anyMixed = false;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        // Clear is tested first, because a clear block is flagged see-through too.
        blocks[b] = !shows[b] ? Block::Clear : seeThrough[b] ? Block::Mixed : Block::Opaque;
        anyClear |= blocks[b] == Block::Clear;
        anyOpaque |= blocks[b] == Block::Opaque;
        anyMixed |= blocks[b] == Block::Mixed;
    }
    // With no transparent block, only a mix of opaque and blended blocks is worth parting.
    if (!anyClear && !(anyOpaque && anyMixed)) return nullptr;
    std::unique_ptr<PictureCoverage> map(new PictureCoverage(surface->w, surface->h));
    // Built from the blocks, not by joining the other two lists: an opaque block beside a mixed
    // one is one rectangle here.
    map->visible_ = map->rectanglesOf(blocks, columns, [](Block b) { return b != Block::Clear; });
    map->opaque_ = map->rectanglesOf(blocks, columns, [](Block b) { return b == Block::Opaque; });
    map->mixed_ = map->rectanglesOf(blocks, columns, [](Block b) { return b == Block::Mixed; });
    return map;
}

template <class Wanted>
std::vector<SDL_Rect> PictureCoverage::rectanglesOf(const std::vector<Block>& blocks, int columns, Wanted wanted) const {
    std::vector<SDL_Rect> found;
    std::vector<std::size_t> endingAbove;  // rectangles whose last row is the row of blocks above
    const int rows = int(blocks.size()) / columns;
    for (int row = 0; row < rows; ++row) {
        std::vector<std::size_t> endingHere;
        const int top = row * kBlock, height = std::min(kBlock, height_ - top);
        for (int column = 0; column < columns;) {
            if (!wanted(blocks[std::size_t(row) * columns + column])) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns && wanted(blocks[std::size_t(row) * columns + column])) ++column;
            const int left = first * kBlock, width = std::min(column * kBlock, width_) - left;
            // Only a run with the same left edge and width extends a rectangle; blocks 1 and 2
            // wanted in two full rows give {32, 0, 64, 64}.
            const auto same = std::find_if(endingAbove.begin(), endingAbove.end(),
                                           [&](std::size_t i) { return found[i].x == left && found[i].w == width; });
            if (same != endingAbove.end()) {
                found[*same].h += height;
                endingHere.push_back(*same);
            } else {
                endingHere.push_back(found.size());
                found.push_back({left, top, width, height});
            }
        }
        // A rectangle not continued in this row drops out, so the same run after a gap starts a
        // new one.
        endingAbove = std::move(endingHere);
    }
    return found;
}

}  // namespace engine
