#include "app/desktop_app.h"

#include <cstdint>
#include <iostream>
#include <limits>

#include <SDL.h>

#include "app/session.h"
#include "engine/backends/sdl/sdl_backend.h"

namespace app {

int runDesktop(const Options& options) {
    int exitCode = 0;
    std::unique_ptr<Session> session = Session::open(options, exitCode);
    if (!session) return exitCode;
    engine::WindowSettings settings;
    settings.width = options.size.width;
    settings.height = options.size.height;
    settings.vsync = false;  // the game's own setting decides from the first frame
    std::unique_ptr<engine::SdlBackend> backend = engine::SdlBackend::open(settings);
    if (!backend) {
        std::cerr << "lookout: cannot open a window (is there a display? --headless runs without one)" << std::endl;
        return 1;
    }
    int code = 0;
    {
        engine::Engine engine;
        backend->attach(engine);
        code = session->run(*backend, engine, std::numeric_limits<uint64_t>::max());
    }
    backend.reset();
    // Also closes what SDL opened for the desktop on its own (the session bus of the screensaver and IME).
    SDL_Quit();
    return code;
}

}  // namespace app
