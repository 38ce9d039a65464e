/*
 * Collects injected events in a queue and turns them into one fixed input state per frame. The
 * injection methods only append to pending_; beginFrame, hooked into the engine's Input phase,
 * clears last frame's edges and then passes each event to apply. An event that would hide an
 * earlier one, such as a release in the frame of its press, is refused by apply and kept in
 * deferred_ for the next frame. The query methods read the resulting state and change nothing in
 * it.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "engine/base/log.h"

namespace engine {
namespace {

// A name's position here is part of its key index, and the function keys follow after the last
// one. Adding a name shifts them and needs kKeyCount raised to match.
constexpr std::string_view kNamedKeys[] = {"Escape", "Space", "Return", "Tab", "Backspace",
                                           "Up",     "Down",  "Left",   "Right"};

// Maps a name to its bit in the key sets: letters 0 to 25, digits 26 to 35, named keys 36 to 44,
// F1 to F12 45 to 56. So "b" gives 1, "7" gives 33 and "F5" gives 49. Only single letters ignore
// case; "escape" is unknown and gives -1.
int keyIndex(std::string_view name) {
    if (name.size() == 1) {
        char c = name[0];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= '0' && c <= '9') return 26 + (c - '0');
        return -1;
    }
    for (size_t i = 0; i < std::size(kNamedKeys); ++i)
        if (kNamedKeys[i] == name) return 36 + static_cast<int>(i);
    // At most two digits get through, so n cannot overflow.
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
        int n = 0;
        for (char c : name.substr(1)) {
            if (c < '0' || c > '9') return -1;
            n = n * 10 + (c - '0');
        }
        // The test for a leading zero refuses spellings such as "F05", leaving one name per key.
        if (n >= 1 && n <= 12 && name[1] != '0') return 36 + static_cast<int>(std::size(kNamedKeys)) + n - 1;
    }
    return -1;
}

// Checked when the event is injected, because apply uses the button number as an array index
// without a further test.
bool validButton(int button) {
    if (button >= 0 && button < Input::kMouseButtons) return true;
    warnOnce("input: mouse button " + std::to_string(button) + " does not exist; the event was dropped");
    return false;
}

}  // namespace

Input::Input(Engine& engine) {
    // The callback holds this object's address, so the object must neither move nor go away while
    // the engine can still run it.
    engine.addFrameWork(FramePhase::Input, [this](Engine&) { beginFrame(); });
}

// An index is a place in landing order, and it shifts down when an earlier touch is removed. To
// follow one finger over several frames, compare fingerId.
Touch Input::touch(int index) const {
    if (index < 0 || index >= touchCount()) {
        warnOnce("input: touch " + std::to_string(index) + " asked for with " + std::to_string(touchCount()) +
                 " touches down");
        return {};
    }
    return touches_[static_cast<size_t>(index)];
}

// The range test comes first and guards the array access; a button that does not exist reads as
// false, without a log line.
bool Input::isMouseButtonHeld(int b) const { return b >= 0 && b < kMouseButtons && mouseHeld_[b]; }
bool Input::wasMouseButtonPressed(int b) const { return b >= 0 && b < kMouseButtons && mouseDown_[b]; }
bool Input::wasMouseButtonReleased(int b) const { return b >= 0 && b < kMouseButtons && mouseUp_[b]; }

bool Input::isKeyName(std::string_view name) { return keyIndex(name) >= 0; }

int Input::keyIndexOrLog(std::string_view name) const {
    const int k = keyIndex(name);
    if (k < 0) warnOnce("input: unknown key name '" + std::string(name) + "'");
    return k;
}

bool Input::isKeyHeld(std::string_view name) const {
    const int k = keyIndexOrLog(name);
    return k >= 0 && keyHeld_[k];
}
bool Input::wasKeyPressed(std::string_view name) const {
    const int k = keyIndexOrLog(name);
    return k >= 0 && keyDown_[k];
}
bool Input::wasKeyReleased(std::string_view name) const {
    const int k = keyIndexOrLog(name);
    return k >= 0 && keyUp_[k];
}

void Input::setScreen(ScreenInfo screen) {
    // The negated comparison also catches a NaN dpi. On a refused value the previous screen stays
    // in force.
    if (screen.width <= 0 || screen.height <= 0 || !(screen.dpi >= 0)) {
        log().warn("input: screen {}x{} at {} dpi ignored", screen.width, screen.height, screen.dpi);
        return;
    }
    screen_ = screen;
}

bool Input::validPosition(Vec2 p, const char* what) const {
    if (p.isFinite()) return true;
    warnOnce(std::string("input: a ") + what + " event with a non-finite position was dropped");
    return false;
}

// ---------------------------------------------------------------- injection

void Input::touchDown(int id, Vec2 p) { pending_.push_back({Kind::TouchDown, id, p}); }
// Positions are queued unchecked; apply tests them when the event's turn comes.
void Input::touchMove(int id, Vec2 p) { pending_.push_back({Kind::TouchMove, id, p}); }
void Input::touchUp(int id, Vec2 p) { pending_.push_back({Kind::TouchUp, id, p}); }
void Input::touchCancel(int id) { pending_.push_back({Kind::TouchCancel, id, {}}); }
void Input::moveMouse(Vec2 p) { pending_.push_back({Kind::MouseMove, 0, p}); }
// A button event has no position of its own: it happens wherever the mouse is by then, so a move
// belonging to a click must be injected before it.
void Input::pressMouseButton(int b) {
    if (validButton(b)) pending_.push_back({Kind::MouseDown, b, {}});
}
void Input::releaseMouseButton(int b) {
    if (validButton(b)) pending_.push_back({Kind::MouseUp, b, {}});
}
void Input::scrollWheel(Vec2 d) { pending_.push_back({Kind::Wheel, 0, d}); }
void Input::pressKey(std::string_view name) {
    // The name is resolved now and only the index is queued, so an unknown key never reaches
    // apply.
    if (int k = keyIndexOrLog(name); k >= 0) pending_.push_back({Kind::KeyDown, k, {}});
}
void Input::releaseKey(std::string_view name) {
    if (int k = keyIndexOrLog(name); k >= 0) pending_.push_back({Kind::KeyUp, k, {}});
}

// ---------------------------------------------------------------- frame

void Input::beginFrame() {
    // An ended touch stays readable for the one frame in which it ended. Removing it before the
    // new events are applied lets the same finger land again in this frame.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    // A finger still down counts as resting until one of this frame's events moves it.
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // Only the "this frame" marks are cleared; the held states carry over.
    mouseDown_ = {};
    mouseUp_ = {};
    keyDown_.reset();
    keyUp_.reset();
    wheel_ = {};

    // Events held back last frame are older than the pending ones and go first. The clear is
    // needed because a moved-from vector has no guaranteed content.
    std::vector<Event> batch = std::move(deferred_);
    deferred_.clear();
    batch.insert(batch.end(), pending_.begin(), pending_.end());
    pending_.clear();
    // Once an event of a finger, the mouse or a key waits, the later ones of the same source wait behind it.
    auto source = [](const Event& e) -> std::pair<int, int> {
        switch (e.kind) {
            case Kind::TouchDown: case Kind::TouchMove: case Kind::TouchUp: case Kind::TouchCancel: return {0, e.code};
            case Kind::KeyDown: case Kind::KeyUp: return {2, e.code};
            // Mouse moves, buttons and wheel share one source, so a move injected after a waiting
            // release waits too and cannot shift the spot where the release happens.
            default: return {1, 0};
        }
    };
    std::vector<std::pair<int, int>> waiting;
    for (const Event& e : batch) {
        const auto src = source(e);
        // The search comes first so that apply, which changes state, is not called for a source
        // already waiting. Press, release, press of one key in a single batch: this frame sees the
        // first press, the next one sees the release and the second press together.
        if (std::find(waiting.begin(), waiting.end(), src) != waiting.end() || !apply(e)) {
            deferred_.push_back(e);
            if (std::find(waiting.begin(), waiting.end(), src) == waiting.end()) waiting.push_back(src);
        }
    }
}

// Also finds touches that ended this frame, so callers check the phase. The pointer is good only
// until touches_ changes.
Touch* Input::findTouch(int id) {
    for (Touch& t : touches_)
        if (t.fingerId == id) return &t;
    return nullptr;
}

void Input::pressMouse(int b, bool real) {
    // Set even when the button is already held, so the latest source decides what mouseIsReal
    // reports. The repeated press itself makes no second "pressed" mark.
    mouseIsReal_ = real;
    if (mouseHeld_[b]) return;
    mouseHeld_[b] = true;
    mouseDown_[b] = true;
}

void Input::releaseMouse(int b, bool real) {
    mouseIsReal_ = real;
    if (!mouseHeld_[b]) return;
    mouseHeld_[b] = false;
    mouseUp_[b] = true;
}

void Input::followTouchWithMouse(const Touch& t) {
    // Touch 0 is recognised by its address, so t must be an element of touches_ and not a copy. If
    // the first finger has gone and a second moves up, the mouse jumps to it at its next event,
    // but button 0 is not pressed, as that touch is past Began.
    if (!touchesActAsMouse || touches_.empty() || &touches_.front() != &t) return;
    mousePosition_ = t.position;
    mouseIsReal_ = false;
    if (t.phase == TouchPhase::Began) pressMouse(0, false);
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) releaseMouse(0, false);
}

// True means the event is finished with, whether applied or dropped. Each path that returns false
// does so before changing anything, so the event can be tried again next frame.
bool Input::apply(const Event& e) {
    switch (e.kind) {
        case Kind::TouchDown: {
            if (!validPosition(e.position, "touch down")) return true;
            if (Touch* t = findTouch(e.code)) {
                if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return false;  // lands again next frame
                warnOnce("input: finger " + std::to_string(e.code) + " went down twice; the second was dropped");
                return true;
            }
            // The ignored finger is never stored, so its later move and lift find no touch and are
            // dropped as well.
            if (!multiTouchEnabled && !touches_.empty()) return true;
            touches_.push_back({e.code, TouchPhase::Began, e.position, {}});
            followTouchWithMouse(touches_.back());
            return true;
        }
        case Kind::TouchMove:
        case Kind::TouchUp:
        case Kind::TouchCancel: {
            Touch* t = findTouch(e.code);
            if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;  // not down
            // Keeps Began visible for a whole frame. Moves do not wait; they shift the new touch
            // at once.
            if (e.kind != Kind::TouchMove && t->phase == TouchPhase::Began) return false;
            // A cancel has no position. A lift with an unusable one still ends the touch, at its
            // last known place.
            const bool moves = e.kind != Kind::TouchCancel && validPosition(e.position, "touch");
            if (e.kind == Kind::TouchMove && !moves) return true;
            if (moves && !(e.position == t->position)) {
                if (t->phase != TouchPhase::Began) {
                    // Several moves in one frame add up: from x 10 to 14 and then 20 gives a delta
                    // of 10. A touch that began this frame only has its position updated, so its
                    // delta stays zero.
                    t->deltaPosition += e.position - t->position;
                    t->phase = TouchPhase::Moved;
                }
                t->position = e.position;
            }
            // Set after the move above, so a lift at a new place ends the touch and still reports
            // the last movement.
            if (e.kind == Kind::TouchUp) t->phase = TouchPhase::Ended;
            if (e.kind == Kind::TouchCancel) t->phase = TouchPhase::Canceled;
            followTouchWithMouse(*t);
            return true;
        }
        case Kind::MouseMove:
            if (validPosition(e.position, "mouse move")) {
                mousePosition_ = e.position;
                mouseIsReal_ = true;
            }
            return true;
        case Kind::MouseDown: pressMouse(e.code, true); return true;
        case Kind::MouseUp:
            // The press may also have come from touch 0, which sets the same mark.
            if (mouseDown_[e.code]) return false;
            releaseMouse(e.code, true);
            return true;
        case Kind::Wheel:
            if (validPosition(e.position, "mouse wheel")) wheel_ += e.position;
            return true;
        case Kind::KeyDown:
            // A key reported down again while held, as with auto-repeat, gives no new press.
            if (!keyHeld_[e.code]) keyDown_[e.code] = true;
            keyHeld_[e.code] = true;
            return true;
        case Kind::KeyUp:
            if (keyDown_[e.code]) return false;
            if (keyHeld_[e.code]) keyUp_[e.code] = true;
            keyHeld_[e.code] = false;
            return true;
    }
    return true;
}

}  // namespace engine
