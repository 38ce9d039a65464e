#include "engine/backends/sdl/clip_boxes.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ClipBoxes::set(std::vector<SDL_Rect> boxes) {
    boxes_ = std::move(boxes);
    if (boxes_.size() > kFiledFrom) grid_.build(boxes_);
    active_ = true;
    clipped_ = kUnknown;
}

void ClipBoxes::clear() {
    if (active_) SDL_RenderSetClipRect(renderer_, nullptr);
    boxes_.clear();
    active_ = false;
}

SDL_Rect ClipBoxes::toPixels(const SDL_FRect& reach) const {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    auto pixel = [](float v) { return std::isfinite(v) ? int(std::clamp(v, -1e6f, 1e6f)) : 0; };
    // A pixel more on each side: SDL truncates where a call lands.
    const int left = pixel(std::floor(reach.x * sx)) - 1, top = pixel(std::floor(reach.y * sy)) - 1;
    const int right = pixel(std::ceil((reach.x + reach.w) * sx)) + 1, bottom = pixel(std::ceil((reach.y + reach.h) * sy)) + 1;
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

void ClipBoxes::clipTo(std::size_t box) {
    if (clipped_ == box) return;
    // SDL takes a clip rectangle in drawing coordinates and scales it: at a scale of one it is in pixels.
    atPixelScale(renderer_, [&] { SDL_RenderSetClipRect(renderer_, box < boxes_.size() ? &boxes_[box] : nullptr); });
    clipped_ = box;
}

}  // namespace engine
