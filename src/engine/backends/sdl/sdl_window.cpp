#include "engine/backends/sdl/sdl_window.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <unistd.h>

#include "engine/base/log.h"

namespace engine {
namespace {

// Mesa's software GL spreads over every core for little gain; SDL's own software renderer is far cheaper
// there, so a GL renderer that turns out to be one of these is dropped.
bool runsOnSoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString || !SDL_GL_GetCurrentContext()) return false;
    constexpr unsigned kGlRenderer = 0x1F01;
    auto name = reinterpret_cast<const char*>(getString(kGlRenderer));
    if (!name) return false;
    for (const char* soft : {"llvmpipe", "softpipe", "swrast"})
        if (std::strstr(name, soft)) return true;
    return false;
}

// Mesa draws GL in software when asked to or when no GPU render node can be opened: there the GL renderer is
// not worth making (about 100 ms and the GL libraries mapped) only to be dropped.
bool glWouldRunInSoftware() {
    if (const char* env = std::getenv("LIBGL_ALWAYS_SOFTWARE"); env && std::strcmp(env, "1") == 0) return true;
    std::error_code error;
    for (const auto& node : std::filesystem::directory_iterator("/dev/dri", error))
        if (node.path().filename().string().starts_with("renderD") && access(node.path().c_str(), R_OK | W_OK) == 0) return false;
    return true;
}

}  // namespace

bool softwareRenderRequested() {
    const char* env = std::getenv("LOOKOUT_SOFTWARE_RENDER");
    if (env && std::strcmp(env, "1") == 0) return true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) driver = std::getenv("SDL_VIDEODRIVER");
    return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowSettings& settings) {
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    if (!(settings.offscreen ? w->openOffscreen(settings) : w->openWindowed(settings))) return nullptr;
    SDL_SetRenderDrawBlendMode(w->renderer(), SDL_BLENDMODE_BLEND);
    w->setLogicalSize(settings.logicalWidth, settings.logicalHeight);
    return w;
}

bool SdlWindow::openOffscreen(const WindowSettings& settings) {
    software_ = true;
    canvas_.reset(SDL_CreateRGBSurfaceWithFormat(0, settings.width, settings.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (canvas_) renderer_.reset(SDL_CreateSoftwareRenderer(canvas_.get()));
    if (!renderer_) log().error("cannot make an off-screen canvas of {}x{}: {}", settings.width, settings.height, SDL_GetError());
    return bool(renderer_);
}

bool SdlWindow::openWindowed(const WindowSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log().error("cannot start SDL video: {}", SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    software_ = settings.forceSoftware || softwareRenderRequested();
    if (!software_ && glWouldRunInSoftware()) {
        log().info("no GPU render node here, drawing with the software renderer");
        software_ = true;
    }
    // Must be set before the window's surface is first made, or SDL backs the software renderer with GL.
    if (software_) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   settings.width, settings.height, SDL_WINDOW_RESIZABLE));
    if (!window_) {
        log().error("cannot open a {}x{} window: {}", settings.width, settings.height, SDL_GetError());
        return false;
    }
    Uint32 vsync = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (!software_) {
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | vsync));
        if (!renderer_) {
            log().warn("no accelerated renderer ({}), drawing in software", SDL_GetError());
        } else if (runsOnSoftwareGl(renderer_.get())) {
            log().info("GL runs in software here, drawing with the software renderer instead");
            renderer_.reset();
        }
        if (!renderer_) {
            software_ = true;
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
    }
    if (software_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE | vsync));
    if (!renderer_) {
        log().error("cannot make a renderer: {}", SDL_GetError());
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_.get(), &info) == 0) log().info("renderer: {}", info.name);
    return true;
}

SdlWindow::~SdlWindow() {
    renderer_.reset();
    window_.reset();
    canvas_.reset();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::setVsync(bool on) {
    if (SDL_RenderSetVSync(renderer(), on ? 1 : 0) != 0) log().debug("vsync cannot be changed here: {}", SDL_GetError());
}

void SdlWindow::setLogicalSize(int width, int height) {
    if (width <= 0 || height <= 0) width = height = 0;
    SDL_RenderSetLogicalSize(renderer(), width, height);
}

bool SdlWindow::isFullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindow::toggleFullscreen() {
    if (!window_) return;
    Uint32 mode = isFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(window_.get(), mode) != 0) log().warn("cannot change fullscreen: {}", SDL_GetError());
}

bool SdlWindow::handleEvent(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
        toggleFullscreen();
        return true;
    }
    return false;
}

SDL_Point SdlWindow::outputSize() const {
    SDL_Point size{0, 0};
    SDL_GetRendererOutputSize(renderer(), &size.x, &size.y);
    return size;
}

void SdlWindow::clear(Color color) {
    SDL_Color c = toSdlColor(color);
    SDL_SetRenderDrawColor(renderer(), c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer());
}

void SdlWindow::present(const std::vector<SDL_Rect>* changed) {
    // SDL's software renderer draws on the window's own surface, which keeps its pixels from frame to frame:
    // once the drawing is done, the window is sent only the rectangles that changed.
    if (changed && software_ && window_ && SDL_RenderFlush(renderer()) == 0 &&
        SDL_UpdateWindowSurfaceRects(window_.get(), changed->data(), int(changed->size())) == 0)
        return;
    SDL_RenderPresent(renderer());
}

}  // namespace engine
