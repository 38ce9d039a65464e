#pragma once
// Shows the cursor service's picture as the system's own mouse cursor, so moving the mouse redraws nothing.
// Where the video driver has no colour cursors (the dummy driver), the frame draws the picture instead.
#include <string>

#include "engine/backends/sdl/sdl_handles.h"
#include "engine/frame/frame_builder.h"

namespace engine {

class SystemCursor {
public:
    SystemCursor() = default;
    SystemCursor(const SystemCursor&) = delete;
    SystemCursor& operator=(const SystemCursor&) = delete;

    // Applies the picture when it changed. True when the frame must draw the picture itself.
    bool apply(const CursorPicture& picture);
    bool shownBySystem() const { return system_; }

private:
    bool make(const std::string& path, Vec2 hotSpot, int width, int height);

    std::string path_;
    Vec2 hotSpot_;
    bool applied_ = false;
    bool system_ = false;  // the system shows the picture
    bool drawn_ = false;   // the frame draws it
    CursorPtr cursor_;
};

}  // namespace engine
