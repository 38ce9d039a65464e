#pragma once
// The desktop: a resizable window (F11 fullscreen) whose picture scales with it, real input, sound through
// the sound player, 60 frames per second paced by sleeping. The drawing area is kDrawingHeight pixels high
// and as wide as the window's shape asks; that size is the input model's screen, which cameras and
// screen-space canvases use, so the whole picture scales with the window and text stays sharp.
#include <chrono>
#include <memory>
#include <string>

#include "engine/backends/sdl/frame_pacer.h"
#include "engine/backends/sdl/frame_renderer.h"
#include "engine/backends/sdl/sdl_input.h"
#include "engine/backends/sdl/sdl_window.h"
#include "engine/backends/sdl/sound_player.h"
#include "engine/backends/sdl/system_cursor.h"
#include "engine/frame/frame_builder.h"
#include "engine/platform/backend.h"

namespace engine {

class Application;

class SdlBackend : public Backend {
public:
    static constexpr int kDrawingHeight = 720;
    static constexpr int kDefaultFrameRate = 60;

    // Null, with the reason logged, when no window can be opened. Installs the sound output.
    static std::unique_ptr<SdlBackend> open(const WindowSettings& settings);
    ~SdlBackend() override;

    // Sets the input model's screen to the drawing area; call once before the first scene loads.
    void attach(Engine& engine);

    void pollInput(Engine& engine) override;
    double nextFrameStep() override;
    double realTime() const override;
    void draw(Engine& engine) override;
    bool quitRequested() const override { return quit_; }
    void requestQuit() override { quit_ = true; }
    // Draws the last presented engine state again and reads it back before it is shown.
    bool captureScreen(const std::string& pngFile, std::string& error) override;

    SdlWindow& window() { return *window_; }
    FrameRenderer& frameRenderer() { return *frame_; }
    // Frames actually drawn and shown; a frame identical to the one on screen is skipped.
    uint64_t framesPresented() const { return presented_; }
    // The cursor picture is the system's own mouse cursor (not drawn into the frame).
    bool systemShowsCursor() const { return cursor_.shownBySystem(); }

private:
    using Clock = std::chrono::steady_clock;
    SdlBackend() = default;
    void updateScreen(Engine& engine);
    void applySettings(Application& application);
    void syncClipboard(Application& application, bool systemChanged);
    // Draws and shows the engine's frame unless it would look exactly like the one on screen.
    void drawIfChanged(Engine& engine);

    std::unique_ptr<SoundPlayer> sound_;
    std::unique_ptr<SdlWindow> window_;
    FrameBuilder builder_;
    FrameBuilder openingBuilder_;  // pictures to get ready: the scene waiting to go live, what is about to show
    std::unique_ptr<FrameRenderer> frame_;
    SdlInput input_;
    FramePacer pacer_{kDefaultFrameRate};
    Clock::time_point start_, last_;
    bool stepped_ = false;
    bool quit_ = false;
    Engine* shown_ = nullptr;  // whose state the last present drew; it outlives every capture
    uint64_t presented_ = 0;
    uint64_t shownSignature_ = 0;
    bool redraw_ = true;  // the window needs its picture again (shown, exposed, resized)
    SDL_Point drawing_{0, 0};
    int vsync_ = -1;
    int neverSleep_ = -1;
    SystemCursor cursor_;
    bool drawCursor_ = false;  // no system cursor pictures here: the frame draws the picture
    std::string clipboard_;  // the text both sides agreed on last
};

}  // namespace engine
