#include "engine/backends/sdl/frame_damage.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

long area(const PixelBox& b) { return b.empty() ? 0 : long(b.right - b.left) * long(b.bottom - b.top); }

PixelBox around(const PixelBox& a, const PixelBox& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// Sharing at least an edge.
bool touches(const PixelBox& a, const PixelBox& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// Sharing at least a pixel.
bool overlaps(const PixelBox& a, const PixelBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

int downTo(int v, int step) { return (v >= 0 ? v / step : -((-v + step - 1) / step)) * step; }
int upTo(int v, int step) { return -downTo(-v, step); }

// Each box widened to whole blocks of `block` pixels, inside the screen.
void align(std::vector<PixelBox>& boxes, SDL_Point block, const PixelBox& screen) {
    for (PixelBox& b : boxes)
        b = clampTo({downTo(b.left, block.x), downTo(b.top, block.y), upTo(b.right, block.x), upTo(b.bottom, block.y)}, screen);
    std::erase_if(boxes, [](const PixelBox& b) { return b.empty(); });
}

// The boxes of the request that a clip must not cut.
template <class Visit>
void eachPart(const FrameTrace& frame, const RequestTrace& r, Visit visit) {
    if (r.parts == 0) return visit(r.reach);
    for (uint32_t i = r.firstPart; i < r.firstPart + r.parts; ++i) visit(frame.parts[i]);
}

}  // namespace

std::vector<PixelBox> mergeBoxes(std::vector<PixelBox> boxes) {
    std::vector<PixelBox> merged;
    merged.reserve(boxes.size());
    for (const PixelBox& box : boxes) {
        if (box.empty()) continue;
        PixelBox grown = box;
        // A box that grows may now meet one it did not: look again until none meets it.
        for (bool again = true; again;) {
            again = false;
            for (std::size_t i = 0; i < merged.size(); ++i) {
                if (!touches(merged[i], grown)) continue;
                grown = around(grown, merged[i]);
                merged[i] = merged.back();
                merged.pop_back();
                again = true;
                break;
            }
        }
        merged.push_back(grown);
    }
    return merged;
}

std::optional<std::vector<PixelBox>> FrameDamage::compare(FrameTrace next, SDL_Point block) {
    const bool comparable = valid_ && shown_.key == next.key && shown_.requests.size() == next.requests.size();
    const FrameTrace was = std::exchange(shown_, std::move(next));
    valid_ = true;
    const FrameTrace& now = shown_;
    if (!comparable || block.x < 1 || block.y < 1) return std::nullopt;
    std::vector<PixelBox> boxes;
    for (std::size_t i = 0; i < now.requests.size(); ++i) {
        const RequestTrace& before = was.requests[i];
        const RequestTrace& after = now.requests[i];
        // A cover that starts or stops hiding what lies under it is drawn otherwise itself (see isCover).
        if (before.hidden != after.hidden) return std::nullopt;
        if (after.hidden || before.fingerprint == after.fingerprint) continue;
        eachPart(was, before, [&](const PixelBox& b) { boxes.push_back(b); });
        eachPart(now, after, [&](const PixelBox& b) { boxes.push_back(b); });
    }
    // Grows the boxes until each copy that must not be cut lies wholly in one box or meets none; a handful of
    // rounds settles it, or the damage is not worth bounding.
    const int cell = 64;
    const SDL_Point coarse{upTo(cell, block.x), upTo(cell, block.y)};
    for (int round = 0;; ++round) {
        if (round == 8) return std::nullopt;
        align(boxes, block, now.screen);
        boxes = mergeBoxes(std::move(boxes));
        if (boxes.size() > kMaxBoxes) {
            align(boxes, coarse, now.screen);
            boxes = mergeBoxes(std::move(boxes));
            if (boxes.size() > kMaxBoxes) return std::nullopt;
        }
        bool grew = false;
        for (const RequestTrace& r : now.requests) {
            if (r.hidden || !r.cutBadly) continue;
            eachPart(now, r, [&](const PixelBox& part) {
                if (part.empty()) return;
                bool meets = false, inside = false;
                for (const PixelBox& b : boxes) {
                    meets = meets || overlaps(b, part);
                    inside = inside || b.contains(part);
                }
                if (meets && !inside) {
                    boxes.push_back(part);
                    grew = true;
                }
            });
        }
        if (!grew) break;
    }
    long damaged = 0;
    for (const PixelBox& b : boxes) damaged += area(b);
    // Past half the window one drawing of it all costs about as much as the parts.
    if (damaged * 2 > area(now.screen)) return std::nullopt;
    return boxes;
}

}  // namespace engine
