#pragma once
// Which of a frame's draw requests are hidden under a later opaque picture (a full-screen story picture
// over the world, a panel over its backdrop) or lie wholly off the screen: drawing them would show nothing.
#include <functional>
#include <vector>

#include "engine/frame/draw_request.h"

namespace engine {

// A rectangle of target pixels, [left, right) x [top, bottom).
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
    bool contains(const PixelBox& other) const {
        return left <= other.left && top <= other.top && other.right <= right && other.bottom <= bottom;
    }
};

// Target pixels per drawing unit along each axis.
struct PixelScale {
    float x, y;
};

PixelBox clampTo(const PixelBox& box, const PixelBox& screen);
// The whole drawing area in target pixels.
PixelBox screenPixels(const DrawFrame& frame, PixelScale s);
// Every pixel the request could touch (the whole screen for a text, which may run past its box, and a
// colour grade), not clamped to the screen.
PixelBox reachOf(const DrawFrame& frame, const DrawRequest& r, PixelScale s, const PixelBox& screen);
// Every pixel one particle's dot, or a rectangle of that layer drawn upright, could touch.
PixelBox dotReach(const DrawDot& dot, DrawLayer layer, PixelScale s);
PixelBox rectReach(const DrawRect& rect, DrawLayer layer, PixelScale s);

// The pixels an upright picture drawn on whole pixels (see Painter::drawQuad) covers, at `pixelsPerUnit`.
PixelBox wholePixelsOf(const DrawRect& rect, float pixelsPerUnitX, float pixelsPerUnitY);

// One flag per request of `frame`: true when the request can touch no pixel of the screen, or a later
// request that `isCover` accepts covers every pixel it could touch. `isCover` must only accept screen requests drawn opaque on whole pixels over their
// whole rectangle. Pixels are the window's, at the screen layer's scale.
std::vector<bool> hiddenUnderCovers(const DrawFrame& frame, float pixelsPerUnitX, float pixelsPerUnitY,
                                    const std::function<bool(const DrawRequest&)>& isCover);

}  // namespace engine
