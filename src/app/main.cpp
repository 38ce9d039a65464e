/*
 * Parses the command line, returns at once if that gave an exit code, and otherwise picks the run.
 */
#include "app/command_line.h"
#include "app/desktop_app.h"
#include "app/headless_app.h"

int main(int argc, char** argv) {
    auto parsed = app::parseCommandLine(argc, argv);
    if (auto* code = std::get_if<int>(&parsed)) return *code;
    const app::Options& options = std::get<app::Options>(parsed);
    return options.headless ? app::runHeadless(options) : app::runDesktop(options);
}
