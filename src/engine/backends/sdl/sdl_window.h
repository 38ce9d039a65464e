#pragma once
// The window and its SDL_Renderer, or an off-screen software canvas for the headless backend. The software
// renderer draws the same pixels in both, so off-screen captures match windowed ones drawn in software.
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/sdl/sdl_handles.h"

namespace engine {

struct WindowSettings {
    std::string title = "lookout";
    int width = 1280;
    int height = 720;
    // Drawing coordinates; the picture scales (letterboxed) to the window. 0 uses the window size.
    int logicalWidth = 0;
    int logicalHeight = 0;
    bool vsync = true;
    bool offscreen = false;
    bool forceSoftware = false;
};

// LOOKOUT_SOFTWARE_RENDER=1 in the environment, or a video driver with no screen (dummy, offscreen).
bool softwareRenderRequested();

class SdlWindow {
public:
    // Null (and a logged reason) when neither an accelerated nor a software renderer can be made.
    static std::unique_ptr<SdlWindow> open(const WindowSettings& settings);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Renderer* renderer() const { return renderer_.get(); }
    SDL_Window* window() const { return window_.get(); }  // null off-screen
    bool isSoftware() const { return software_; }
    bool isOffscreen() const { return !window_; }

    void setVsync(bool on);
    void setLogicalSize(int width, int height);
    bool isFullscreen() const;
    void toggleFullscreen();
    // Takes the keys the window itself owns (F11); true when the event was used.
    bool handleEvent(const SDL_Event& event);
    // Size of the render target in real pixels.
    SDL_Point outputSize() const;

    void clear(Color color);
    // Shows the frame drawn. `changed`: only these real pixels differ from what the window shows, so a
    // software window is sent only them; elsewhere (a GPU, off screen) the whole frame is shown.
    void present(const std::vector<SDL_Rect>* changed = nullptr);

private:
    SdlWindow() = default;
    bool openWindowed(const WindowSettings& settings);
    bool openOffscreen(const WindowSettings& settings);

    bool videoStarted_ = false;
    bool software_ = false;
    SurfacePtr canvas_;
    WindowPtr window_;
    RendererPtr renderer_;
};

}  // namespace engine
