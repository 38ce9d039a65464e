#pragma once
// Many boxes filed by the cells of a coarse grid they cover, so that those a rectangle meets are found
// without testing every box: a frame of rain has hundreds of boxes and as many dots drawn into them.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/backends/sdl/sdl_handles.h"

namespace engine {

class BoxGrid {
public:
    static constexpr int kCell = 64;

    // Files `boxes`, which must outlive the grid's use of them.
    void build(const std::vector<SDL_Rect>& boxes);
    // visit(i) once for each box i that shares a pixel with `r`.
    template <class Visit>
    void meeting(const SDL_Rect& r, Visit visit) {
        if (!boxes_ || r.w <= 0 || r.h <= 0) return;
        const int firstColumn = std::max(0, cellOf(r.x - origin_.x)), endColumn = std::min(cells_.x, cellOf(r.x + r.w - 1 - origin_.x) + 1);
        const int firstRow = std::max(0, cellOf(r.y - origin_.y)), endRow = std::min(cells_.y, cellOf(r.y + r.h - 1 - origin_.y) + 1);
        if (firstColumn >= endColumn || firstRow >= endRow) return;
        ++round_;
        for (int row = firstRow; row < endRow; ++row)
            for (int column = firstColumn; column < endColumn; ++column) {
                const std::size_t cell = std::size_t(row) * std::size_t(cells_.x) + std::size_t(column);
                for (uint32_t at = start_[cell]; at < start_[cell + 1]; ++at) {
                    const uint32_t i = filed_[at];
                    if (seen_[i] == round_) continue;
                    seen_[i] = round_;
                    if (SDL_HasIntersection(&r, &(*boxes_)[i])) visit(std::size_t(i));
                }
            }
    }

private:
    static int cellOf(int pixel) { return pixel >= 0 ? pixel / kCell : -1; }

    const std::vector<SDL_Rect>* boxes_ = nullptr;
    SDL_Point origin_{0, 0}, cells_{0, 0};
    std::vector<uint32_t> start_, filed_;  // the boxes of cell c: filed_[start_[c] .. start_[c + 1])
    std::vector<uint32_t> seen_;           // the round each box was last visited in
    uint32_t round_ = 0;
};

}  // namespace engine
