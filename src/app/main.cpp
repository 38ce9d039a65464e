#include <cstdio>

#include "app/command_line.h"
#include "app/headless_app.h"

int main(int argc, char** argv) {
    auto parsed = app::parseCommandLine(argc, argv);
    if (auto* code = std::get_if<int>(&parsed)) return *code;
    const app::Options& options = std::get<app::Options>(parsed);
    if (!options.headless) {
        std::fprintf(stderr, "lookout: the desktop window is not available yet; run with --headless\n");
        return 1;
    }
    return app::runHeadless(options);
}
