#include <cstdio>

#include "app/command_line.h"

int main(int argc, char** argv) {
    auto parsed = app::parseCommandLine(argc, argv);
    if (auto* code = std::get_if<int>(&parsed)) return *code;
    std::fprintf(stderr, "lookout: the game runner is not built yet\n");
    return 1;
}
