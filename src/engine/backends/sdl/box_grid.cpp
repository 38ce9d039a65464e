/*
 * Files box indices by grid cell in two passes, first counting the entries of each cell and then
 * placing them, so that all the cells share one flat array.
 */
#include "engine/backends/sdl/box_grid.h"

#include <algorithm>

namespace engine {

void BoxGrid::build(const std::vector<SDL_Rect>& boxes) {
    boxes_ = &boxes;
    int left = 0, top = 0, right = 0, bottom = 0;
    bool first = true;
    for (const SDL_Rect& b : boxes) {
        if (b.w <= 0 || b.h <= 0) continue;
        left = first ? b.x : std::min(left, b.x);
        top = first ? b.y : std::min(top, b.y);
        right = first ? b.x + b.w : std::max(right, b.x + b.w);
        bottom = first ? b.y + b.h : std::max(bottom, b.y + b.h);
        first = false;
    }
    origin_ = {left, top};
    // Rounded up to whole cells: a span of 100 pixels gives (100 + 63) / 64 = 2 columns.
    cells_ = {(right - left + kCell - 1) / kCell, (bottom - top + kCell - 1) / kCell};
    const std::size_t cells = std::size_t(cells_.x) * std::size_t(cells_.y);
    start_.assign(cells + 1, 0);
    auto eachCell = [&](const SDL_Rect& b, auto visit) {
        if (b.w <= 0 || b.h <= 0) return;
        for (int row = (b.y - top) / kCell; row <= (b.y + b.h - 1 - top) / kCell; ++row)
            for (int column = (b.x - left) / kCell; column <= (b.x + b.w - 1 - left) / kCell; ++column)
                visit(std::size_t(row) * std::size_t(cells_.x) + std::size_t(column));
    };
    // Counts go one slot late, so that the running sum turns them into starts: counts 2, 0, 3
    // become 0, 2, 2, 5.
    for (const SDL_Rect& b : boxes) eachCell(b, [&](std::size_t cell) { ++start_[cell + 1]; });
    for (std::size_t c = 0; c < cells; ++c) start_[c + 1] += start_[c];
    filed_.resize(start_[cells]);
    std::vector<uint32_t> next(start_.begin(), start_.end() - 1);
    for (std::size_t i = 0; i < boxes.size(); ++i) eachCell(boxes[i], [&](std::size_t cell) { filed_[next[cell]++] = uint32_t(i); });
    // Zero means not visited, as meeting() raises the round to 1 before its first comparison.
    seen_.assign(boxes.size(), 0);
    round_ = 0;
}

}  // namespace engine
