#pragma once
#include <initializer_list>
// Runs a script against a live frame loop: one command a line (see script_command.h and the README). The
// first bad line stops the script with a message naming its number and text.
#include <iosfwd>
#include <vector>

#include "engine/base/math.h"
#include <string>

#include "app/data_folder.h"
#include "app/runner.h"
#include "app/script_command.h"

namespace app {

class ScriptDriver {
public:
    static constexpr int kDone = 0;
    static constexpr int kBadScript = 2;
    // pan-to drags at most this many times, and lets the view settle this long after each drag.
    static constexpr int kMaxPans = 12;
    static constexpr double kPanSettleSeconds = 1.0;

    // Dumps go to `out`, faults to `err`.
    ScriptDriver(Runner& runner, const DataFolder& data, std::ostream& out, std::ostream& err)
        : runner_(runner), data_(data), out_(out), err_(err) {}

    // kDone at the end of the script (or once the game asked to quit), kBadScript at the first bad line.
    int run(std::istream& script);

private:
    // Each returns an empty string when the command did its work, otherwise why it could not.
    std::string exec(const script::Frames& c);
    std::string exec(const script::Wait& c);
    std::string exec(const script::Tap& c);
    std::string exec(const script::TapObject& c);
    std::string exec(const script::PanTo& c);
    std::string exec(const script::Drag& c);
    std::string exec(const script::Pinch& c);
    std::string exec(const script::Click& c);
    std::string exec(const script::Key& c);
    std::string tapWorld(engine::Vec2 world);
    // Finger 0 lands at a screen point for one frame and lifts in the next.
    void pressAt(engine::Vec2 screen);
    // Why no finger can touch these screen points, or empty when every one is on the screen.
    std::string offScreen(std::initializer_list<engine::Vec2> points) const;
    // Fingers land at `from`, move a step every frame until `seconds` of the frame clock passed (at least one
    // step), then lift at `to`.
    std::string slideFingers(const std::vector<engine::Vec2>& from, const std::vector<engine::Vec2>& to,
                             double seconds);
    std::string exec(const script::Load& c);
    std::string exec(const script::DumpSave& c);
    std::string exec(const script::DumpObject& c);
    std::string exec(const script::Screenshot& c);
    std::string exec(const script::LogText& c);
    // The desktop stand-ins of the outside services (script_driver_services.cpp).
    std::string exec(const script::HostAnswer& c);
    std::string exec(const script::HostCloseAd& c);
    std::string exec(const script::HostSend& c);
    std::string exec(const script::LoginAnswer& c);

    engine::GameObject* find(const std::string& path, std::string& error) const;

    Runner& runner_;
    const DataFolder& data_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace app
