#pragma once
// Drawing limited to a few boxes of the target's pixels (a frame drawn again only where it changed): while
// boxes are set, each drawing call is made once for every box its reach meets, clipped to that box, and not
// at all when it meets none.
#include <vector>

#include "engine/backends/sdl/box_grid.h"
#include "engine/backends/sdl/sdl_handles.h"

namespace engine {

// `draw` with the renderer at a scale of one, so that its rectangles are in the target's own pixels.
template <class Draw>
void atPixelScale(SDL_Renderer* renderer, Draw draw) {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    SDL_RenderSetScale(renderer, 1, 1);
    draw();
    SDL_RenderSetScale(renderer, sx, sy);
}

class ClipBoxes {
public:
    explicit ClipBoxes(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Boxes in the current target's pixels; none set: every call is made once, unclipped.
    void set(std::vector<SDL_Rect> boxes);
    void clear();
    bool active() const { return active_; }
    const std::vector<SDL_Rect>& boxes() const { return boxes_; }
    // The renderer's clip was reset (another target came between): the next call sets it again.
    void forgetClip() { clipped_ = kUnknown; }

    // Whether a call of that reach would be made at all.
    bool meets(const SDL_FRect& reach) {
        if (!active_) return true;
        const SDL_Rect pixels = toPixels(reach);
        bool met = false;
        if (boxes_.size() > kFiledFrom) {
            grid_.meeting(pixels, [&](std::size_t) { met = true; });
            return met;
        }
        for (const SDL_Rect& box : boxes_)
            if (SDL_HasIntersection(&pixels, &box)) return true;
        return false;
    }
    // `draw` once per box that `reach` (drawing coordinates, every pixel the call can touch) meets.
    template <class Draw>
    void each(const SDL_FRect& reach, Draw draw) {
        if (!active_) return draw();
        const SDL_Rect pixels = toPixels(reach);
        if (boxes_.size() > kFiledFrom) return grid_.meeting(pixels, [&](std::size_t i) {
            // A call wholly inside its box needs no clip: a rain's drops are, and then share one state.
            const SDL_Rect& box = boxes_[i];
            const bool inside = pixels.x >= box.x && pixels.y >= box.y && pixels.x + pixels.w <= box.x + box.w &&
                                pixels.y + pixels.h <= box.y + box.h;
            clipTo(inside ? boxes_.size() : i);
            draw();
        });
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            if (!SDL_HasIntersection(&pixels, &boxes_[i])) continue;
            clipTo(i);
            draw();
        }
    }

private:
    // Past this many boxes a call finds those it meets through a grid (a frame of rain has hundreds).
    static constexpr std::size_t kFiledFrom = 16;
    SDL_Rect toPixels(const SDL_FRect& reach) const;
    void clipTo(std::size_t box);

    SDL_Renderer* renderer_;
    std::vector<SDL_Rect> boxes_;
    BoxGrid grid_;
    bool active_ = false;
    // The box the renderer is clipped to: boxes_.size() for none, kUnknown when it may be either.
    static constexpr std::size_t kUnknown = SIZE_MAX;
    std::size_t clipped_ = kUnknown;
};

}  // namespace engine
