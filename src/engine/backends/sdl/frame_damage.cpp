#include "engine/backends/sdl/frame_damage.h"

#include <algorithm>
#include <utility>

#include "engine/backends/sdl/box_grid.h"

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

// Sharing at least a pixel.
bool overlaps(const PixelBox& a, const PixelBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

PixelBox common(const PixelBox& a, const PixelBox& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// Boxes that overlap become the box around them, until none overlaps another.
std::vector<PixelBox> joinOverlapping(std::vector<PixelBox> boxes) {
    std::erase_if(boxes, [](const PixelBox& b) { return b.empty(); });
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                if (!overlaps(boxes[i], boxes[j])) continue;
                boxes[i] = around(boxes[i], boxes[j]);
                boxes[j] = boxes.back();
                boxes.pop_back();
                joined = true;
                j = i;  // the grown box may meet those already passed
            }
    }
    return boxes;
}

// Boxes that meet become the box around them where it adds little to what they cover: a drop's place in
// two frames becomes one box, but a large box does not swallow the small ones at its edge, and those their
// own neighbours, until it covers the screen. Found by a sweep from left to right.
std::vector<PixelBox> joinCheaply(std::vector<PixelBox> boxes) {
    std::erase_if(boxes, [](const PixelBox& b) { return b.empty(); });
    for (bool joined = true; joined;) {
        joined = false;
        std::sort(boxes.begin(), boxes.end(), [](const PixelBox& a, const PixelBox& b) { return a.left < b.left; });
        std::vector<bool> gone(boxes.size(), false);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (gone[i]) continue;
            for (std::size_t j = i + 1; j < boxes.size() && boxes[j].left <= boxes[i].right; ++j) {
                if (gone[j] || !touches(boxes[i], boxes[j])) continue;
                const PixelBox joint = around(boxes[i], boxes[j]);
                const long covered = area(boxes[i]) + area(boxes[j]) - (overlaps(boxes[i], boxes[j]) ? area(common(boxes[i], boxes[j])) : 0);
                if ((area(joint) - covered) * 2 > std::min(area(boxes[i]), area(boxes[j]))) continue;
                boxes[i] = joint;
                gone[j] = true;
                joined = true;
            }
        }
        std::size_t kept = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (!gone[i]) boxes[kept++] = boxes[i];
        boxes.resize(kept);
    }
    return boxes;
}

bool anyOverlap(std::vector<PixelBox>& boxes) {
    std::sort(boxes.begin(), boxes.end(), [](const PixelBox& a, const PixelBox& b) { return a.left < b.left; });
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size() && boxes[j].left < boxes[i].right; ++j)
            if (overlaps(boxes[i], boxes[j])) return true;
    return false;
}

// Each box less what `holes` cover, in up to four pieces per hole.
std::vector<PixelBox> cutAround(std::vector<PixelBox> boxes, const std::vector<PixelBox>& holes) {
    for (const PixelBox& hole : holes) {
        std::vector<PixelBox> left;
        left.reserve(boxes.size());
        for (const PixelBox& b : boxes) {
            if (!overlaps(b, hole)) {
                left.push_back(b);
                continue;
            }
            const PixelBox in = common(b, hole);
            const PixelBox pieces[] = {{b.left, b.top, b.right, in.top},
                                       {b.left, in.bottom, b.right, b.bottom},
                                       {b.left, in.top, in.left, in.bottom},
                                       {in.right, in.top, b.right, in.bottom}};
            for (const PixelBox& p : pieces)
                if (!p.empty()) left.push_back(p);
        }
        boxes = std::move(left);
    }
    return boxes;
}

// The pixels the boxes cover, as boxes none of which overlaps another: the rows between two consecutive
// box edges hold the runs the boxes make across them; a run the same as the one above it extends its box.
std::vector<PixelBox> unionOf(std::vector<PixelBox> boxes) {
    std::erase_if(boxes, [](const PixelBox& b) { return b.empty(); });
    if (boxes.size() < 2) return boxes;
    std::vector<int> edges;
    for (const PixelBox& b : boxes) {
        edges.push_back(b.top);
        edges.push_back(b.bottom);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::sort(boxes.begin(), boxes.end(), [](const PixelBox& a, const PixelBox& b) { return a.top < b.top; });
    struct Run {
        int left, right;
        std::size_t box;  // the result box it extends
    };
    std::vector<PixelBox> result;
    std::vector<const PixelBox*> active;
    std::vector<Run> above, runs;
    std::size_t next = 0;
    for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
        const int top = edges[e], bottom = edges[e + 1];
        std::erase_if(active, [&](const PixelBox* b) { return b->bottom <= top; });
        for (; next < boxes.size() && boxes[next].top <= top; ++next) active.push_back(&boxes[next]);
        std::sort(active.begin(), active.end(), [](const PixelBox* a, const PixelBox* b) { return a->left < b->left; });
        runs.clear();
        for (const PixelBox* b : active) {
            if (!runs.empty() && b->left <= runs.back().right)
                runs.back().right = std::max(runs.back().right, b->right);
            else
                runs.push_back({b->left, b->right, 0});
        }
        std::size_t a = 0;
        for (Run& run : runs) {
            while (a < above.size() && above[a].left < run.left) ++a;
            if (a < above.size() && above[a].left == run.left && above[a].right == run.right && result[above[a].box].bottom == top) {
                run.box = above[a].box;
                result[run.box].bottom = bottom;
            } else {
                run.box = result.size();
                result.push_back({run.left, top, run.right, bottom});
            }
        }
        std::swap(above, runs);
    }
    return result;
}

}  // namespace

std::vector<PixelBox> mergeBoxes(std::vector<PixelBox> boxes, std::vector<PixelBox> held) {
    held = joinOverlapping(std::move(held));
    boxes = cutAround(joinCheaply(std::move(boxes)), held);
    if (anyOverlap(boxes)) boxes = unionOf(std::move(boxes));
    boxes.insert(boxes.end(), held.begin(), held.end());
    return boxes;
}

std::optional<std::vector<PixelBox>> FrameDamage::compare(FrameTrace next, SDL_Point block) {
    const bool comparable = valid_ && shown_.key == next.key && shown_.requests.size() == next.requests.size();
    const FrameTrace was = std::exchange(shown_, std::move(next));
    valid_ = true;
    const FrameTrace& now = shown_;
    onlyOverPicture_ = false;
    if (!comparable || block.x < 1 || block.y < 1) return std::nullopt;
    bool overOnly = true;
    std::vector<PixelBox> boxes;
    for (std::size_t i = 0; i < now.requests.size(); ++i) {
        const RequestTrace& before = was.requests[i];
        const RequestTrace& after = now.requests[i];
        // A cover that starts or stops hiding what lies under it is drawn otherwise itself (see isCover).
        if (before.hidden != after.hidden) return std::nullopt;
        if (after.hidden || before.fingerprint == after.fingerprint) continue;
        overOnly = overOnly && before.overPicture && after.overPicture;
        eachPart(was, before, [&](const PixelBox& b) { boxes.push_back(b); });
        eachPart(now, after, [&](const PixelBox& b) { boxes.push_back(b); });
    }
    onlyOverPicture_ = overOnly;
    const std::size_t maxBoxes = overOnly ? kMaxBoxesOverPicture : kMaxBoxes;
    // Grows the boxes until each copy that must not be cut lies wholly in one box or meets none; a handful of
    // rounds settles it, or the damage is not worth bounding.
    const int cell = 64;
    const SDL_Point coarse{upTo(cell, block.x), upTo(cell, block.y)};
    std::vector<SDL_Rect> rects;
    BoxGrid grid;
    align(boxes, block, now.screen);
    const std::vector<PixelBox> damage = std::move(boxes);
    std::vector<PixelBox> held;
    for (int round = 0;; ++round) {
        if (round == 8) return std::nullopt;
        align(held, block, now.screen);
        boxes = mergeBoxes(damage, held);
        if (boxes.size() > maxBoxes) {
            std::vector<PixelBox> coarseDamage = damage, coarseHeld = held;
            align(coarseDamage, coarse, now.screen);
            align(coarseHeld, coarse, now.screen);
            boxes = mergeBoxes(std::move(coarseDamage), std::move(coarseHeld));
            if (boxes.size() > maxBoxes) return std::nullopt;
        }
        rects.clear();
        for (const PixelBox& b : boxes) rects.push_back({b.left, b.top, b.right - b.left, b.bottom - b.top});
        grid.build(rects);
        bool grew = false;
        for (const RequestTrace& r : now.requests) {
            if (r.hidden || !r.cutBadly) continue;
            eachPart(now, r, [&](const PixelBox& part) {
                if (part.empty()) return;
                bool meets = false, inside = false;
                grid.meeting({part.left, part.top, part.right - part.left, part.bottom - part.top}, [&](std::size_t b) {
                    meets = true;
                    inside = inside || boxes[b].contains(part);
                });
                if (meets && !inside) {
                    held.push_back(part);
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
