#include "engine/backends/sdl/sdl_backend.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>

#include "engine/backends/sdl/process_clock.h"
#include "engine/backends/sdl/screen_capture.h"
#include "engine/backends/sdl/sdl_audio_output.h"
#include "engine/core/engine.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"

namespace engine {

namespace {

// One line of the start-up timeline, at debug level: what is ready, at how long since the process started.
void startupMark(const char* what) {
    log().debug("start-up: {} at {:.1f} ms", what, secondsSinceProcessStart() * 1000);
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::open(const WindowSettings& settings) {
    startupMark("backend opening");
    // Pictures are rasterised on worker threads and freed on this one; with an arena per thread, glibc keeps
    // what each worker's rasters used, over 10 MB on a busy stage. One arena reuses it.
    mallopt(M_ARENA_MAX, 1);
    // A raster (a band of tiles, a picture) is given back to the system when freed rather than left in the
    // arena: glibc's own threshold climbs with the first large raster freed, and a stage's entry then left
    // about 15 MB resident in the heap. Tiles and pictures are made rarely enough that mapping costs nothing.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // Mouse and touch each come once: SDL is asked not to copy one into the other's events.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    b->window_ = SdlWindow::open(settings);
    if (!b->window_) return nullptr;
    startupMark("video, window and renderer");
    b->frame_ = std::make_unique<FrameRenderer>(b->window_->renderer());
    startupMark("font");
    b->sound_ = std::make_unique<SoundPlayer>();
    startupMark("audio");
    setAudioOutput(std::make_unique<SdlAudioOutput>(*b->sound_));
    b->start_ = b->last_ = Clock::now();
    b->vsync_ = settings.vsync ? 1 : 0;
    return b;
}

SdlBackend::~SdlBackend() {
    if (sound_) setAudioOutput(nullptr);
    frame_.reset();
    window_.reset();
    sound_.reset();
}

void SdlBackend::attach(Engine& engine) { updateScreen(engine); }

void SdlBackend::updateScreen(Engine& engine) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_->window(), &w, &h);
    if (w <= 0 || h <= 0) return;
    const SDL_Point drawing{std::max(1, int(std::lround(double(kDrawingHeight) * w / h))), kDrawingHeight};
    if (drawing.x == drawing_.x && drawing.y == drawing_.y) return;
    drawing_ = drawing;
    window_->setLogicalSize(drawing.x, drawing.y);
    input_.setDrawingSize(drawing);
    float dpi = 0;
    const SDL_Point output = window_->outputSize();
    // The display's dots per inch, as seen in drawing pixels.
    if (float diagonal = 0; SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_->window()), &diagonal, nullptr, nullptr) == 0 && output.y > 0)
        dpi = diagonal * float(drawing.y) / float(output.y);
    engine.service<Input>().setScreen({drawing.x, drawing.y, dpi});
}

void SdlBackend::pollInput(Engine& engine) {
    auto& application = engine.service<Application>();
    applySettings(application);
    Input& input = engine.service<Input>();
    bool clipboardChanged = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            quit_ = true;
        } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            updateScreen(engine);
            redraw_ = true;
        } else if (event.type == SDL_WINDOWEVENT &&
                   (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
                    event.window.event == SDL_WINDOWEVENT_RESTORED)) {
            redraw_ = true;
        } else if (event.type == SDL_CLIPBOARDUPDATE) {
            clipboardChanged = true;
        } else if (!window_->handleEvent(event)) {
            input_.handle(event, input);
        }
    }
    input_.endFrame(input);
    syncClipboard(application, clipboardChanged);
}

void SdlBackend::applySettings(Application& application) {
    const int fps = application.targetFrameRate > 0 ? application.targetFrameRate : kDefaultFrameRate;
    if (fps != pacer_.targetFps()) pacer_.setTargetFps(fps);
    // Vsync waits for the display; the pacer still caps the rate where vsync is not honoured (software).
    const int vsync = application.vSyncCount > 0 ? 1 : 0;
    if (vsync != vsync_) {
        vsync_ = vsync;
        window_->setVsync(vsync != 0);
    }
    const int awake = application.neverSleep ? 1 : 0;
    if (awake != neverSleep_) {
        neverSleep_ = awake;
        if (awake) SDL_DisableScreenSaver();
        else SDL_EnableScreenSaver();
    }
}

void SdlBackend::syncClipboard(Application& application, bool systemChanged) {
    if (application.clipboard() != clipboard_) {
        clipboard_ = application.clipboard();
        if (SDL_SetClipboardText(clipboard_.c_str()) != 0) warnOnce(std::string("cannot set the clipboard: ") + SDL_GetError());
    } else if (systemChanged && SDL_HasClipboardText()) {
        char* text = SDL_GetClipboardText();
        if (text) {
            clipboard_ = text;
            application.setClipboard(clipboard_);
        }
        SDL_free(text);
    }
}

double SdlBackend::nextFrameStep() {
    pacer_.waitForNextFrame();
    const Clock::time_point now = Clock::now();
    const double step = stepped_ ? std::chrono::duration<double>(now - last_).count() : 1.0 / kDefaultFrameRate;
    stepped_ = true;
    last_ = now;
    return step;
}

// The live clock, not the last frame's: a script's wait counts from when it starts, however long the
// script took to send it.
double SdlBackend::realTime() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

// A frame that would look exactly like the one on screen is neither drawn nor shown again: an idle stage then
// costs its game logic only, not a full redraw every frame.
void SdlBackend::draw(Engine& engine) {
    shown_ = &engine;
    drawIfChanged(engine);
    // The screen stays as it is while the next scene waits (its loading screen): its pictures get ready
    // meanwhile. Else what the shown scene is about to show gets its pictures.
    if (Scene* next = engine.openingScene())
        frame_->prepareOpening(openingBuilder_.buildOpening(engine, *next));
    else
        frame_->prepareShownSoon(openingBuilder_.buildShownSoon(engine));
}

void SdlBackend::drawIfChanged(Engine& engine) {
    drawCursor_ = cursor_.apply(cursorPicture(engine));
    const DrawFrame& frame = builder_.build(engine, drawCursor_);
    const uint64_t signature = frameSignature(frame);
    // A picture that came to rest still needs frames to get its exact raster.
    if (!redraw_ && presented_ > 0 && signature == shownSignature_ && !frame_->textures().settling()) return;
    if (presented_ == 0) startupMark("scene and its assets loaded");
    shownSignature_ = signature;
    // Where little changed, only that is drawn again and sent to the window.
    if (redraw_ || presented_ == 0) {
        frame_->draw(frame);
        window_->present();
    } else {
        const FrameRenderer::Drawn drawn = frame_->drawChanged(frame);
        // Only what an opaque picture hides has changed: the window shows this frame already.
        if (!drawn.whole && drawn.boxes.empty()) return;
        window_->present(drawn.whole ? nullptr : &drawn.boxes);
    }
    if (presented_ == 0) startupMark("first frame shown");
    redraw_ = false;
    ++presented_;
}

bool SdlBackend::captureScreen(const std::string& pngFile, std::string& error) {
    if (!shown_) {
        error = "no frame has been shown yet";
        return false;
    }
    frame_->draw(builder_.build(*shown_, drawCursor_));
    if (!saveScreenshot(window_->renderer(), pngFile)) {
        error = "cannot read the frame or write " + pngFile + " (see the log)";
        return false;
    }
    return true;
}

}  // namespace engine
