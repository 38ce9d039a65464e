/*
 * Works out which pixels each draw request could touch and, from that, which requests need no
 * drawing. The two sides of the test are rounded differently: a request's reach goes outwards and
 * is widened, while a cover claims just the whole pixels it fills, so a doubtful edge ends in
 * drawing. hiddenUnderCovers walks from the last request to the first, so the covers gathered so
 * far are all drawn later than the request in hand.
 */
#include "engine/backends/sdl/occlusion.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Far beyond any screen, and inside an int: a huge or broken coordinate cannot overflow the conversion.
int toPixel(float v) { return std::isfinite(v) ? int(std::clamp(v, -1e6f, 1e6f)) : 0; }

PixelBox spanOf(float left, float top, float right, float bottom, PixelScale s, int spread) {
    return {toPixel(std::floor(left * s.x)) - spread, toPixel(std::floor(top * s.y)) - spread,
            toPixel(std::ceil(right * s.x)) + spread, toPixel(std::ceil(bottom * s.y)) + spread};
}

// The sum is NaN or infinite as soon as one term is, so one test serves all four fields.
bool finite(const DrawRect& r) { return std::isfinite(r.x + r.y + r.w + r.h); }

// A world request is drawn into the smaller world picture and stretched with smoothing onto the window,
// which spreads it by a pixel or two.
int spreadOf(DrawLayer layer) { return layer == DrawLayer::World ? 2 : 1; }

}  // namespace

// Boxes that do not overlap come out with crossed or touching edges, which empty() reports; test
// that before contains().
PixelBox clampTo(const PixelBox& box, const PixelBox& screen) {
    return {std::max(box.left, screen.left), std::max(box.top, screen.top), std::min(box.right, screen.right),
            std::min(box.bottom, screen.bottom)};
}

PixelBox screenPixels(const DrawFrame& frame, PixelScale s) {
    return {0, 0, toPixel(std::round(frame.screen.x * s.x)), toPixel(std::round(frame.screen.y * s.y))};
}

PixelBox dotReach(const DrawDot& d, DrawLayer layer, PixelScale s) {
    return spanOf(d.centre.x - d.radius, d.centre.y - d.radius, d.centre.x + d.radius, d.centre.y + d.radius, s,
                  spreadOf(layer));
}

PixelBox rectReach(const DrawRect& rect, DrawLayer layer, PixelScale s) {
    if (!finite(rect)) return {};
    return spanOf(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h, s, spreadOf(layer));
}

PixelBox reachOf(const DrawFrame& frame, const DrawRequest& r, PixelScale s, const PixelBox& screen) {
    const int spread = spreadOf(r.layer);
    const DrawRect& rect = r.rect;
    switch (r.kind) {
        case DrawKind::Picture:
        case DrawKind::TiledPicture:
        case DrawKind::Fill: {
            if (!finite(rect)) break;
            if (r.style.rotationDegrees == 0) return spanOf(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h, s, spread);
            // Turned about its centre: inside the circle through its corners.
            const float cx = rect.x + rect.w * 0.5f, cy = rect.y + rect.h * 0.5f;
            // A 30 x 40 rectangle gives 0.5 * sqrt(900 + 1600) = 25, whatever the angle.
            const float radius = 0.5f * std::sqrt(rect.w * rect.w + rect.h * rect.h);
            return spanOf(cx - radius, cy - radius, cx + radius, cy + radius, s, spread);
        }
        case DrawKind::Light:
            if (!finite(rect)) break;
            // Here x and y are the light's centre and w its radius, so h plays no part in the box.
            return spanOf(rect.x - rect.w, rect.y - rect.w, rect.x + rect.w, rect.y + rect.w, s, spread);
        case DrawKind::Particles: {
            if (r.count == 0 || r.index + r.count > frame.dots.size()) break;
            // Starts inside out for min and max to grow; dots wholly off one side still give an
            // empty box once clamped.
            PixelBox all{screen.right, screen.bottom, screen.left, screen.top};
            for (uint32_t i = r.index; i < r.index + r.count; ++i) {
                const PixelBox one = dotReach(frame.dots[i], r.layer, s);
                all = {std::min(all.left, one.left), std::min(all.top, one.top), std::max(all.right, one.right),
                       std::max(all.bottom, one.bottom)};
            }
            return all;
        }
        // A text may run past its box, and a colour grade covers everything.
        case DrawKind::Text:
        case DrawKind::ColorGrade: break;
    }
    // An unknown reach counts as the whole screen, so a broken rectangle is dropped only under a
    // cover of the full screen.
    return screen;
}

// Rounds to the nearest pixel with no spread: at scale 1, x = 10.4 and w = 5.2 cover 10 to 16,
// where spanOf with a spread of 1 gives 9 to 17.
PixelBox wholePixelsOf(const DrawRect& rect, float pixelsPerUnitX, float pixelsPerUnitY) {
    if (!finite(rect)) return {};
    return {toPixel(std::round(rect.x * pixelsPerUnitX)), toPixel(std::round(rect.y * pixelsPerUnitY)),
            toPixel(std::round((rect.x + rect.w) * pixelsPerUnitX)), toPixel(std::round((rect.y + rect.h) * pixelsPerUnitY))};
}

std::vector<bool> hiddenUnderCovers(const DrawFrame& frame, float pixelsPerUnitX, float pixelsPerUnitY,
                                    const std::function<bool(const DrawRequest&)>& isCover) {
    const PixelScale s{pixelsPerUnitX, pixelsPerUnitY};
    const PixelBox screen = screenPixels(frame, s);
    // Only large covers are kept, and few: the test stays cheap on a frame of many requests.
    constexpr std::size_t kMaxCovers = 4;
    // On a 1920 x 1080 screen this is 129600 pixels, such as 480 x 270.
    const long minArea = long(screen.right) * long(screen.bottom) / 16;
    std::vector<bool> hidden(frame.requests.size(), false);
    std::vector<PixelBox> covers;
    for (std::size_t i = frame.requests.size(); i-- > 0;) {
        const DrawRequest& r = frame.requests[i];
        const PixelBox reach = clampTo(reachOf(frame, r, s, screen), screen);
        // A single cover must hold the entire reach: two halves side by side hide nothing.
        if (reach.empty() || std::any_of(covers.begin(), covers.end(), [&](const PixelBox& c) { return c.contains(reach); })) {
            hidden[i] = true;
            continue;
        }
        if (covers.size() < kMaxCovers && r.layer == DrawLayer::Screen && isCover(r)) {
            const PixelBox box = clampTo(wholePixelsOf(r.rect, s.x, s.y), screen);
            if (!box.empty() && long(box.right - box.left) * long(box.bottom - box.top) >= minArea) covers.push_back(box);
        }
    }
    return hidden;
}

}  // namespace engine
