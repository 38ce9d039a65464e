/*
 * Plays a script against the running game: run reads a line, has it parsed and sends the command
 * to the exec overload for its type. The overloads that act as a player put touches or keys into
 * the input service and run frames through the Runner so the game can respond; others load a
 * scene, write dumps, take a screenshot or log. An empty string means success throughout, and any
 * other text travels back to run, which prints it and stops. Objects are looked up by path again
 * for each command, so no pointer is kept between lines.
 */
#include "app/script_driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

#include "app/object_dump.h"
#include "app/screen_space.h"
#include "engine/base/json_text.h"
#include "engine/camera/camera.h"
#include "engine/base/log.h"
#include "engine/core/registry.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_rect.h"
#include "game/state/DataSaveManager.h"

namespace app {

namespace {

std::string describe(engine::Vec2 p) { return fmt::format("({}, {})", p.x, p.y); }

}  // namespace

int ScriptDriver::run(std::istream& script) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        script::ParsedLine parsed = script::parseLine(line);
        // A blank or comment line has no command and no error, so it falls through both tests
        // below and still counts towards the line number.
        std::string error = parsed.error;
        if (parsed.command) error = std::visit([this](const auto& c) { return exec(c); }, *parsed.command);
        if (!error.empty()) {
            // getline leaves the '\r' of a Windows line end in place, and printing it would send
            // the cursor back over the message.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            err_ << "script line " << number << ": \"" << line << "\": " << error << std::endl;
            return kBadScript;
        }
        // Tested after the error, so a command that fails is reported even if the game quit while
        // it ran. Quitting itself is a normal end, and the remaining lines are not read.
        if (runner_.quitRequested()) {
            engine::log().info("the game quit during script line {}", number);
            return kDone;
        }
    }
    return kDone;
}

// Stops early without an error when the game asks to quit; run then ends the script.
std::string ScriptDriver::exec(const script::Frames& c) {
    for (long long i = 0; i < c.count && !runner_.quitRequested(); ++i) runner_.frame();
    return {};
}

std::string ScriptDriver::exec(const script::Wait& c) {
    // Half a microsecond of slack: the clock is a multiple of the step, and 0.1 is no exact multiple of 1/60.
    const double until = runner_.clock() + c.seconds - 5e-7;
    // With a step of 1/60, waiting 0.1 s should take six frames; if their sum rounds to just under
    // 0.1, the slack prevents a seventh. A wait of 0 is over before its first frame.
    for (long long n = 0; runner_.clock() < until && !runner_.quitRequested(); ++n) {
        // Bounds the loop should the clock advance too slowly or not at all.
        if (n == script::kMaxFramesPerCommand)
            return "a wait runs at most " + std::to_string(script::kMaxFramesPerCommand) + " frames";
        runner_.frame();
    }
    return {};
}

// Touches, keys and clicks go through the input model as a finger or a key would, so the game sees them
// exactly as it sees a player.
std::string ScriptDriver::tapWorld(engine::Vec2 world) {
    engine::Camera* camera = engine::Camera::main(runner_.engine());
    if (!camera) return "there is no shown camera tagged \"MainCamera\" to tap through";
    const engine::Vec2 screen = camera->worldToScreenPoint({world.x, world.y, 0}).xy();
    // offScreen's text starts with "screen point", so the parts join into "world point (50, 0)
    // lies at screen point (3000, 360), off the 1280 x 720 screen".
    if (std::string e = offScreen({screen}); !e.empty()) return "world point " + describe(world) + " lies at " + e;
    pressAt(screen);
    return {};
}

// A script reaches only what a player can: a point off the screen is a mistake in the script.
std::string ScriptDriver::offScreen(std::initializer_list<engine::Vec2> points) const {
    const engine::ScreenInfo& screen = runner_.engine().service<engine::Input>().screen();
    const engine::UiRect bounds{{0, 0}, {static_cast<float>(screen.width), static_cast<float>(screen.height)}};
    for (engine::Vec2 p : points)
        if (!bounds.contains(p))
            return "screen point " + describe(p) + ", off the " + std::to_string(screen.width) + " x " +
                   std::to_string(screen.height) + " screen";
    return {};
}

std::string ScriptDriver::exec(const script::Tap& c) { return tapWorld(c.world); }

std::string ScriptDriver::exec(const script::TapObject& c) {
    std::string error;
    engine::GameObject* target = find(c.path, error);
    if (!target) return error;
    // The position is read once, before the press. An object that moves during the two frames of
    // the tap is not followed.
    return tapWorld(target->transform().position().xy());
}

// Drags the view as a player would until the object lies near the centre, clear of the HUD; a view that stops
// moving (the picture's edge) ends the panning there.
std::string ScriptDriver::exec(const script::PanTo& c) {
    std::string error;
    engine::GameObject* target = find(c.path, error);
    if (!target) return error;
    const ScreenSpace screen(runner_.engine());
    std::optional<engine::Vec2> last;
    for (int attempt = 0; attempt < kMaxPans; ++attempt) {
        const std::optional<ScreenSpace::Drag> drag = screen.nextPan(*target);
        const std::optional<engine::Vec2> at = screen.screenOf(*target);
        // Ends the loop when no further drag is offered, the object has no screen position, or the
        // last drag shifted it by less than 2 pixels. `last` is empty in the first round, so at
        // least one drag is tried before the view is taken as stuck.
        if (!drag || !at || (last && (*at - *last).length() < 2)) break;
        last = at;
        if (std::string e = slideFingers({drag->from}, {drag->to}, script::kDefaultDragSeconds); !e.empty()) return e;
        // The view may go on gliding after the finger lifts. Measuring too soon would aim the next
        // drag from a position that is still changing.
        if (std::string e = exec(script::Wait{kPanSettleSeconds}); !e.empty()) return e;
    }
    // Leaving the loop says nothing about success, so the outcome is decided here. The object need
    // not be near the centre: one stuck by the picture's edge passes as long as it is visible and
    // clear.
    const std::optional<engine::Vec2> at = screen.screenOf(*target);
    if (!at || !screen.visibleAndClear(*at))
        return "'" + c.path + "' cannot be brought on screen clear of the HUD";
    return {};
}

std::string ScriptDriver::exec(const script::Drag& c) {
    // Checking the two ends is enough, since a straight line between two points of a rectangle
    // stays inside it.
    if (std::string e = offScreen({c.from, c.to}); !e.empty()) return "the drag touches " + e;
    return slideFingers({c.from}, {c.to}, c.seconds);
}

// Two fingers on a horizontal line through the centre, spread (factor above 1, zooming in) or closed.
std::string ScriptDriver::exec(const script::Pinch& c) {
    // With a factor of 2 the fingers go from 100 to 200 pixels either side of the centre; with 0.5
    // they close to 50. Either the start or the end can be the wider pair, so all four points are
    // checked.
    const engine::Vec2 start{script::kPinchStartSpan * 0.5f, 0};
    const engine::Vec2 end = start * c.factor;
    if (std::string e = offScreen({c.center - start, c.center + start, c.center - end, c.center + end}); !e.empty())
        return "a finger of the pinch touches " + e;
    return slideFingers({c.center - start, c.center + start}, {c.center - end, c.center + end}, script::kPinchSeconds);
}

// `from` and `to` must have the same length, as an index into them is also the finger's number.
std::string ScriptDriver::slideFingers(const std::vector<engine::Vec2>& from, const std::vector<engine::Vec2>& to,
                                       double seconds) {
    auto& input = runner_.engine().service<engine::Input>();
    auto each = [&](auto&& act) {
        for (size_t f = 0; f < from.size(); ++f) act(static_cast<int>(f), from[f], to[f]);
    };
    each([&](int f, engine::Vec2 a, engine::Vec2) { input.touchDown(f, a); });
    runner_.frame();
    // Taken after the landing frame, so that frame does not count towards the duration.
    const double start = runner_.clock();
    for (long long n = 0;; ++n) {
        if (n == script::kMaxFramesPerCommand)
            return "a drag or pinch runs at most " + std::to_string(script::kMaxFramesPerCommand) + " frames";
        // A duration of 0 goes straight to 1, which avoids dividing by zero and makes the slide a
        // single step. For 0.5 s at 1/60 a frame, t grows by about 1/30 each time, and min stops
        // the last step from overshooting `to`.
        const double t = seconds > 0 ? std::min(1.0, (runner_.clock() - start) / seconds) : 1.0;
        const float k = static_cast<float>(t);
        each([&](int f, engine::Vec2 a, engine::Vec2 b) { input.touchMove(f, a + (b - a) * k); });
        runner_.frame();
        // Tested after the frame, so the game gets one frame with the fingers at their end points
        // before they lift. A quit also leads to the lift below.
        if (t >= 1 || runner_.quitRequested()) break;
    }
    each([&](int f, engine::Vec2, engine::Vec2 b) { input.touchUp(f, b); });
    runner_.frame();
    return {};
}

// A press at the element's centre, held for one frame, released in the next: what a finger does.
std::string ScriptDriver::exec(const script::Click& c) {
    std::string error;
    engine::GameObject* element = find(c.path, error);
    if (!element) return error;
    engine::Engine& eng = runner_.engine();
    const std::optional<engine::Vec2> at = eng.service<engine::EventSystem>().screenCenterOf(*element);
    if (!at) return "'" + c.path + "' is not a shown interface element";
    pressAt(*at);
    return {};
}

// Takes two frames, so a tap or click followed by "frames 10" advances the game by twelve.
void ScriptDriver::pressAt(engine::Vec2 screen) {
    auto& input = runner_.engine().service<engine::Input>();
    input.touchDown(0, screen);
    runner_.frame();
    input.touchUp(0, screen);
    runner_.frame();
}

std::string ScriptDriver::exec(const script::Key& c) {
    // Checked before anything is pressed, so a misspelt name stops the script instead of passing
    // as a key that had no effect.
    if (!engine::Input::isKeyName(c.name)) return "unknown key '" + c.name + "'";
    auto& input = runner_.engine().service<engine::Input>();
    input.pressKey(c.name);
    runner_.frame();
    input.releaseKey(c.name);
    runner_.frame();
    return {};
}

std::string ScriptDriver::exec(const script::Load& c) {
    try {
        runner_.engine().loadSceneNow(c.buildIndex);
    } catch (const engine::LoadError& e) {
        return e.what();
    }
    return {};
}

// A save that is missing or is not valid JSON is an answer to print, not a fault, so the script
// goes on in both cases.
std::string ScriptDriver::exec(const script::DumpSave&) {
    const std::filesystem::path file = DataSaveManager::savePath();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        out_ << "no save file at " << file.string() << std::endl;
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        const engine::Json save = engine::parseJsonText(text.str());
        // An indent of -1 keeps the dump on one line. The replace handler puts a substitute
        // character where text is not valid UTF-8; the default handler would throw.
        out_ << save.dump(-1, ' ', false, engine::Json::error_handler_t::replace) << std::endl;
    } catch (const engine::JsonTextError&) {
        out_ << "the save file " << file.string() << " is not valid JSON" << std::endl;
    }
    return {};
}

std::string ScriptDriver::exec(const script::DumpObject& c) {
    std::string error;
    const engine::GameObject* o = find(c.path, error);
    if (!o) return error;
    out_ << dumpObject(*o).dump(-1, ' ', false, engine::Json::error_handler_t::replace) << std::endl;
    return {};
}

std::string ScriptDriver::exec(const script::Screenshot& c) {
    std::string error;
    if (!runner_.backend().captureScreen(c.file, error)) return error;
    return {};
}

std::string ScriptDriver::exec(const script::LogText& c) {
    // The text is passed as an argument, not as the format, so braces in it are logged as they
    // stand.
    engine::log().info("{}", c.text);
    return {};
}

namespace {

// The first shown object at the path among every root of that name: the copies a pool made of one template
// share their name, and a finger reaches only the ones on screen.
engine::GameObject* firstShownAt(engine::Engine& eng, std::string_view path) {
    // "Pool/Item/Icon" splits into the root name "Pool" and "Item/Icon", which is looked up below
    // each root of that name. Without a slash the whole path names the root itself.
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (engine::Scene* scene : {&eng.activeScene(), &eng.persistentScene()})
        for (const auto& root : scene->roots()) {
            if (root->name != rootName) continue;
            engine::GameObject* o = root.get();
            if (slash != std::string_view::npos) {
                engine::Transform* t = root->transform().find(path.substr(slash + 1));
                o = t ? &t->gameObject() : nullptr;
            }
            // A hidden match does not end the search; the next root of the same name is tried,
            // with the active scene's roots before the persistent ones.
            if (o && o->activeInHierarchy()) return o;
        }
    return nullptr;
}

}  // namespace

engine::GameObject* ScriptDriver::find(const std::string& path, std::string& error) const {
    engine::Engine& eng = runner_.engine();
    engine::GameObject* o = eng.find(path);
    // A hidden hit gives way to a shown object at the same path. If there is none, the hidden one
    // is still returned, so callers must not assume that the result is active; `error` is set only
    // when the result is null.
    if (o && !o->activeInHierarchy())
        if (engine::GameObject* shown = firstShownAt(eng, path)) o = shown;
    if (!o) error = "no object at path '" + path + "'";
    return o;
}

}  // namespace app
