/*
 * Turns the arguments into Options, or into an exit code when the run should end at once. The
 * parser writes straight into one Options value, so an option left out keeps the default from the
 * struct. Seed and size go through locals and are copied only after the parse has succeeded.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

namespace app {

std::optional<ScreenSize> parseScreenSize(const std::string& text) {
    const auto side = [](const std::string& digits, int& out) {
        // The cap of five digits keeps std::stoi from overflowing: 99999 is the largest value it
        // can meet, and the range check below then refuses it. Signs and spaces fail the digit
        // test.
        if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
        out = std::stoi(digits);
        return out >= 1 && out <= ScreenSize::kLargest;
    };
    const size_t x = text.find('x');
    ScreenSize size;
    // The split is at the first x, so "1x2x3" leaves "2x3" as the height, which is refused.
    if (x == std::string::npos || !side(text.substr(0, x), size.width) || !side(text.substr(x + 1), size.height))
        return std::nullopt;
    return size;
}

std::variant<Options, int> parseCommandLine(int argc, char** argv) {
    Options o;
    CLI::App cli{"lookout: a point-and-click hidden-object game"};
    cli.add_flag("--headless", o.headless, "run without a window (deterministic frames)");
    cli.add_option("--data-dir", o.dataDir, "folder of the save file and the log");
    cli.add_option("--assets", o.assetsDir, "folder of the game's data (default: found beside the program)");
    cli.add_option("--scene", o.scene, "build number of the first scene (0 is the title)")->check(CLI::NonNegativeNumber);
    cli.add_option("--script", o.script, "script file to run, or - for standard input");
    cli.add_option("--dt", o.dt, "frame step in seconds of the headless backend")->check(CLI::PositiveNumber);
    uint32_t seed = 0;
    CLI::Option* seedOption = cli.add_option("--seed", seed, "seed of the game's random numbers (same seed, same run)");
    std::string sizeText;
    cli.add_option("--size", sizeText, "screen of a headless run, first size of the window (default 1280x720)")
        ->type_name("WIDTHxHEIGHT")
        ->check(CLI::Validator(
            [](std::string& text) {
                return parseScreenSize(text) ? std::string()
                                             : "expected WIDTHxHEIGHT, each from 1 to " + std::to_string(ScreenSize::kLargest);
            },
            "WIDTHxHEIGHT"));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // The parser's own codes (105, 109...) are folded into the documented ones: 0 for --help, 2 otherwise.
        return cli.exit(e) == 0 ? 0 : kBadCommandLine;
    }
    // Asks whether the option was given, not for its value, so --seed 0 still counts as a seed.
    if (seedOption->count() > 0) o.seed = seed;
    // The check on --size has already accepted this text, so the optional holds a value here.
    if (!sizeText.empty()) o.size = *parseScreenSize(sizeText);
    return o;
}

}  // namespace app
