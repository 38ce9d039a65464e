/*
 * Turns one line of script text into a typed command or a message saying what was expected.
 * parseLine cuts off the first word, looks it up in the parser table and hands the trimmed rest to
 * that entry, which checks the count and range of its arguments before building the command. The
 * pieces are views into the caller's line until a command copies what it keeps.
 */
#include "app/script_command.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <vector>

namespace app::script {
namespace {

// A carriage return counts as blank, so a script with Windows line ends parses like any other.
std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// Splits off the first word; `rest` is what follows, trimmed.
std::string_view firstWord(std::string_view s, std::string_view& rest) {
    // `s` must not start with a blank, or the word comes out empty. With no blank at all, `end` is
    // npos and substr(0, npos) gives the whole text.
    const auto end = s.find_first_of(" \t");
    rest = end == std::string_view::npos ? std::string_view{} : trim(s.substr(end));
    return s.substr(0, end);
}

// A run of blanks counts as one separator, because firstWord trims what it leaves: "1   2" gives
// two words. The views point into `s` and last only as long as its text.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    while (!s.empty()) {
        std::string_view rest;
        out.push_back(firstWord(s, rest));
        s = rest;
    }
    return out;
}

// Succeeds only when the whole word is a number: "12abc" stops from_chars at 'a', short of the
// end, and is refused, as is a value too large for N. `v` may be relied on only when this returns
// true.
template <class N>
bool toNumber(std::string_view s, N& v) {
    if (s.empty()) return false;
    const char* first = s.data();
    if constexpr (std::is_floating_point_v<N>)
        if (*first == '+') ++first;  // from_chars takes no '+'; "+1" is a fair way to write 1
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(first, end, v);
    if (ec != std::errc() || ptr != end) return false;
    // from_chars also reads "inf" and "nan". A NaN would slip through the callers' range tests,
    // since nan < 0 is false, so it has to be stopped here.
    if constexpr (std::is_floating_point_v<N>) return std::isfinite(v);
    return true;
}

struct Parse {
    std::string_view args;
    ParsedLine ok(Command c) const { return {std::move(c), {}}; }
    static ParsedLine bad(std::string message) { return {std::nullopt, std::move(message)}; }
};

using Parser = std::function<ParsedLine(const Parse&)>;

// Serves the commands that take the rest of the line as one argument, inner blanks included. The
// text is copied into a std::string, so the command can outlive the line it came from.
ParsedLine rest(const Parse& p, const char* what, const std::function<Command(std::string)>& make) {
    if (p.args.empty()) return Parse::bad(std::string("expected ") + what);
    return p.ok(make(std::string(p.args)));
}

const std::vector<std::pair<std::string_view, Parser>>& parsers() {
    // Built once, on the first call, and shared by later ones. The keys are views of string
    // literals, which live as long as the program.
    static const std::vector<std::pair<std::string_view, Parser>> table = {
        {"frames", [](const Parse& p) {
             const auto w = words(p.args);
             long long n = 0;
             if (w.size() != 1 || !toNumber(w[0], n) || n < 0 || n > kMaxFramesPerCommand)
                 return Parse::bad("expected a frame count from 0 to " + std::to_string(kMaxFramesPerCommand));
             return p.ok(Frames{n});
         }},
        {"wait", [](const Parse& p) {
             const auto w = words(p.args);
             double s = 0;
             if (w.size() != 1 || !toNumber(w[0], s) || s < 0)
                 return Parse::bad("expected a number of seconds, 0 or more");
             return p.ok(Wait{s});
         }},
        {"tap", [](const Parse& p) {
             const auto w = words(p.args);
             float x = 0, y = 0;
             if (w.size() != 2 || !toNumber(w[0], x) || !toNumber(w[1], y))
                 return Parse::bad("expected a world point X Y");
             return p.ok(Tap{{x, y}});
         }},
        {"drag", [](const Parse& p) {
             const auto w = words(p.args);
             float v[4] = {};
             double seconds = kDefaultDragSeconds;
             // The fifth word is read only when there are five; with four, `seconds` keeps its
             // default. Checking the count first also keeps the loop below from reading past the
             // end of `w`.
             bool ok = (w.size() == 4 || w.size() == 5) && (w.size() == 4 || (toNumber(w[4], seconds) && seconds >= 0));
             for (size_t i = 0; ok && i < 4; ++i) ok = toNumber(w[i], v[i]);
             if (!ok) return Parse::bad("expected screen points X1 Y1 X2 Y2 and seconds, 0 or more, if any");
             return p.ok(Drag{{v[0], v[1]}, {v[2], v[3]}, seconds});
         }},
        {"pinch", [](const Parse& p) {
             const auto w = words(p.args);
             float x = 0, y = 0, factor = 0;
             if (w.size() != 3 || !toNumber(w[0], x) || !toNumber(w[1], y) || !toNumber(w[2], factor) || factor <= 0)
                 return Parse::bad("expected a screen point X Y and a factor above 0");
             return p.ok(Pinch{{x, y}, factor});
         }},
        {"tap-object", [](const Parse& p) { return rest(p, "an object path", [](std::string s) { return TapObject{s}; }); }},
        {"pan-to", [](const Parse& p) { return rest(p, "an object path", [](std::string s) { return PanTo{s}; }); }},
        {"click", [](const Parse& p) { return rest(p, "an object path", [](std::string s) { return Click{s}; }); }},
        {"key", [](const Parse& p) {
             const auto w = words(p.args);
             if (w.size() != 1) return Parse::bad("expected one key name");
             return p.ok(Key{std::string(w[0])});
         }},
        {"load", [](const Parse& p) {
             const auto w = words(p.args);
             int n = 0;
             if (w.size() != 1 || !toNumber(w[0], n) || n < 0) return Parse::bad("expected a build number, 0 or more");
             return p.ok(Load{n});
         }},
        {"dump", [](const Parse& p) {
             std::string_view path;
             const std::string_view what = firstWord(p.args, path);
             // Neither form is lenient: "dump save now" is refused because something follows, and
             // "dump object" because nothing does.
             if (what == "save" && path.empty()) return p.ok(DumpSave{});
             if (what == "object" && !path.empty()) return p.ok(DumpObject{std::string(path)});
             return Parse::bad("expected 'dump save' or 'dump object PATH'");
         }},
        {"screenshot", [](const Parse& p) { return rest(p, "a file name", [](std::string s) { return Screenshot{s}; }); }},
        {"log", [](const Parse& p) { return rest(p, "a text to log", [](std::string s) { return LogText{s}; }); }},
    };
    return table;
}

}  // namespace

ParsedLine parseLine(std::string_view line) {
    line = trim(line);
    // The empty result has neither command nor error, which tells the caller to go on to the next
    // line.
    if (line.empty() || line.front() == '#') return {};
    Parse p;
    const std::string_view name = firstWord(line, p.args);
    // Names must match exactly, case included: "Tap" is an unknown command.
    for (auto& [command, parse] : parsers())
        if (command == name) return parse(p);
    return Parse::bad("unknown command '" + std::string(name) + "'");
}

}  // namespace app::script
