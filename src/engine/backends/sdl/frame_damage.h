#pragma once
// Which window pixels a frame changes against the frame drawn before it, found from the two frames' requests:
// a request whose fingerprint changed damages where it was and where it is; a particle system damages each
// dot's old and new place, not the box around them all; what a later opaque picture hides damages nothing.
// Only the damaged boxes need drawing again, each clipped to its box. A copy that a clip would draw otherwise
// than whole (scaled, turned) is never cut: a box that meets one grows to hold it.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/backends/sdl/occlusion.h"
#include "engine/backends/sdl/sdl_handles.h"

namespace engine {

// One request of a frame, as the damage sees it.
struct RequestTrace {
    uint64_t fingerprint = 0;
    PixelBox reach;  // the window pixels it can touch, on the screen
    bool hidden = false;
    bool cutBadly = false;  // a clip across it changes the pixels it gives: a box holds it whole or misses it
    // Drawn over the world's own picture, not into it (a screen request, rain over the grade): a frame in
    // which only such requests change leaves that picture as it is.
    bool overPicture = false;
    // Its parts' boxes in FrameTrace::parts, in place of `reach` (a particle system's dots).
    uint32_t firstPart = 0, parts = 0;
};

struct FrameTrace {
    // Frames are compared request by request only when these agree.
    struct Key {
        const void* scene = nullptr;
        float screenX = 0, screenY = 0, renderScale = 0, scaleX = 0, scaleY = 0;
        bool hasWorld = false;
        bool operator==(const Key&) const = default;
    } key;
    PixelBox screen;
    std::vector<RequestTrace> requests;
    std::vector<PixelBox> parts;
};

class FrameDamage {
public:
    // Past this many boxes they are gathered on a coarse grid; past it again the whole window is damaged.
    static constexpr std::size_t kMaxBoxes = 64;
    // The same when only requests over the world's picture changed: a box then costs a copy from that
    // picture and what lies over it, so a rain's hundreds of drops are each worth a box of their own.
    static constexpr std::size_t kMaxBoxesOverPicture = 1024;

    // The boxes of window pixels `next` damages against the frame given last, each on whole blocks of
    // `block` pixels and inside the screen, none meeting another; none when nothing shown changed. Nullopt:
    // the whole window (the first frame, another scene, size or scale, another list of requests, a hidden
    // request shown or the reverse, or damage over half the screen). Keeps `next` as the frame on screen.
    std::optional<std::vector<PixelBox>> compare(FrameTrace next, SDL_Point block);
    // Whether the last comparison found changed only requests drawn over the world's picture (see
    // RequestTrace::overPicture).
    bool onlyOverPicture() const { return onlyOverPicture_; }
    // The next comparison damages the whole window.
    void forget() { valid_ = false; }

private:
    FrameTrace shown_;
    bool valid_ = false;
    bool onlyOverPicture_ = false;
};

// Boxes that cover what `boxes` and `held` cover, none overlapping another. Each of `held` lies wholly in
// one of them (a copy a clip must not cut; those that overlap become the box around them); the others are
// cut around those, become the box around two that meet where it adds little, and are otherwise cut into
// pieces that cover just what they cover.
std::vector<PixelBox> mergeBoxes(std::vector<PixelBox> boxes, std::vector<PixelBox> held = {});

}  // namespace engine
