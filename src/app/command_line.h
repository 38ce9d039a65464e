#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace app {

// The screen of a headless run and the first size of the desktop window, in pixels.
struct ScreenSize {
    static constexpr int kLargest = 8192;
    int width = 1280;
    int height = 720;
};

struct Options {
    bool headless = false;
    std::string dataDir;           // empty: the platform's data folder
    std::string assetsDir;         // empty: beside the program when installed, else the source tree
    int scene = 0;                 // build number to start in
    std::string script;            // file, or "-" for standard input
    double dt = 1.0 / 60.0;        // fixed frame step of the headless backend
    std::optional<uint32_t> seed;  // of the game's random numbers; headless runs have a fixed one anyway
    ScreenSize size;
};

// The exit code of a command line the parser refused; the README lists every exit code of the program.
constexpr int kBadCommandLine = 2;

// "WIDTHxHEIGHT", each side a whole number from 1 to ScreenSize::kLargest; empty otherwise.
std::optional<ScreenSize> parseScreenSize(const std::string& text);

// Returns the options, or the exit code when the command line was handled already (help, error).
std::variant<Options, int> parseCommandLine(int argc, char** argv);

}  // namespace app
