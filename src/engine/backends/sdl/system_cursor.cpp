/*
 * Turns a cursor picture into an SDL colour cursor, and falls back to having the frame draw it
 * when SDL cannot make one. apply() remembers the last path and hot spot and returns at once while
 * they stay the same; otherwise make() builds and installs the new cursor.
 */
#include "engine/backends/sdl/system_cursor.h"

#include <cmath>

#include "engine/backends/sdl/texture_cache.h"
#include "engine/base/log.h"

namespace engine {

bool SystemCursor::apply(const CursorPicture& picture) {
    const std::string& path = picture.path;
    if (applied_ && path == path_ && picture.hotSpot == hotSpot_) return drawn_;
    applied_ = true;
    path_ = path;
    hotSpot_ = picture.hotSpot;
    system_ = drawn_ = false;
    if (path.empty()) {
        SDL_SetCursor(SDL_GetDefaultCursor());
        cursor_.reset();
        SDL_ShowCursor(SDL_ENABLE);
        return false;
    }
    if (picture.readable && make(picture.path, hotSpot_, picture.width, picture.height)) {
        system_ = true;
    } else {
        // An unreadable picture cannot be drawn by the frame either, so the system cursor stays
        // visible.
        drawn_ = picture.readable;
    }
    SDL_ShowCursor(drawn_ ? SDL_DISABLE : SDL_ENABLE);
    return drawn_;
}

bool SystemCursor::make(const std::string& path, Vec2 hotSpot, int width, int height) {
    SurfacePtr surface = TextureCache::loadSurface(path, width, height);
    if (!surface) {
        warnOnce("cursor picture " + path + " cannot be read: " + SDL_GetError());
        return false;
    }
    // SDL refuses a hot spot outside the picture; for one 32 pixels wide, x is held to 0 to 31.
    const int x = std::clamp(int(std::lround(hotSpot.x)), 0, surface->w - 1);
    const int y = std::clamp(int(std::lround(hotSpot.y)), 0, surface->h - 1);
    CursorPtr made(SDL_CreateColorCursor(surface.get(), x, y));
    if (!made) {
        warnOnce(std::string("the system shows no cursor pictures, the frame draws them: ") + SDL_GetError());
        return false;
    }
    SDL_SetCursor(made.get());  // before the old one goes
    cursor_ = std::move(made);
    return true;
}

}  // namespace engine
