#pragma once
// One line of a script, parsed and checked. Paths, file names and log text are the rest of the line, so they
// may hold spaces; '#' starts a comment only at the start of a line.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/math.h"
#include "engine/platform/desktop_host.h"
#include "engine/platform/desktop_login.h"

namespace app::script {

// A single command runs at most this many frames, so a typo in a script cannot keep CI busy for hours.
constexpr long long kMaxFramesPerCommand = 1'000'000;
// A drag without a duration takes this long: a calm swipe.
constexpr double kDefaultDragSeconds = 0.5;
// Fingers of a pinch start this far apart and move for this long.
constexpr float kPinchStartSpan = 200;
constexpr double kPinchSeconds = 0.5;

struct Frames { long long count; };
struct Wait { double seconds; };
struct Tap { engine::Vec2 world; };
struct TapObject { std::string path; };
struct PanTo { std::string path; };
// Screen points (pixels, origin bottom-left): a drag or a pinch pans or zooms the camera, so a world point
// would slide under the finger.
struct Drag { engine::Vec2 from, to; double seconds; };
struct Pinch { engine::Vec2 center; float factor; };
struct Click { std::string path; };
struct Key { std::string name; };
struct Load { int buildIndex; };
struct DumpSave {};
struct DumpObject { std::string path; };
struct Screenshot { std::string file; };
struct LogText { std::string text; };
// The desktop stand-ins of the outside services.
struct HostAnswer { engine::AdAnswer answer; };
struct HostCloseAd {};
struct HostSend { std::string name; std::string data; };
struct LoginAnswer { engine::LoginAnswer answer; };

using Command = std::variant<Frames, Wait, Tap, TapObject, PanTo, Drag, Pinch, Click, Key, Load, DumpSave, DumpObject,
                             Screenshot, LogText, HostAnswer, HostCloseAd, HostSend, LoginAnswer>;

// A command, nothing (a blank or comment line), or why the line is wrong.
struct ParsedLine {
    std::optional<Command> command;
    std::string error;
};

ParsedLine parseLine(std::string_view line);

}  // namespace app::script
