/*
 * Feeds raw touch, key, mouse and screen events into the Input service and checks what a frame
 * then reads. Injected events show up after the next step(), so the tests inject, step once and
 * then look. Tables of frames drive the longer sequences, with a press and release inside one
 * frame spread over two. Bad input, such as NaN positions, unknown key names or a zero width, must
 * leave the earlier state standing.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <vector>

#include "engine/core/engine.h"
#include "engine/base/log.h"

namespace engine {
namespace {

struct TouchSeen {
    int count;
    TouchPhase phase;  // of touch 0, when count > 0
    Vec2 position;
    Vec2 delta;
};

// The two lists run in parallel: expected[f] is read for each entry of perFrame, so a new case
// needs as many expectations as frames or the loop reads past the end.
struct PhaseCase {
    const char* name;
    std::vector<std::function<void(Input&)>> perFrame;  // injections before each frame
    std::vector<TouchSeen> expected;                     // what touch 0 reads in each frame
};

TEST(InputTest, TouchPhasesAdvanceFrameByFrame) {
    using P = TouchPhase;
    // In the drag case the finger starts at (0,0) and moves to (5,0) and (8,4) in one frame, which
    // reads as a single delta of (8,4). Repeating (8,4) in the next frame adds nothing, so the
    // phase is Stationary. The release at (9,4) still carries its own delta of (1,0).
    const std::vector<PhaseCase> cases = {
        {"tap over three frames",
         {[](Input& in) { in.touchDown(0, {10, 20}); }, [](Input&) {}, [](Input& in) { in.touchUp(0, {10, 20}); },
          [](Input&) {}},
         {{1, P::Began, {10, 20}, {}}, {1, P::Stationary, {10, 20}, {}}, {1, P::Ended, {10, 20}, {}}, {0, P::Began, {}, {}}}},
        {"drag sums the moves of a frame",
         {[](Input& in) { in.touchDown(3, {0, 0}); },
          [](Input& in) { in.touchMove(3, {5, 0}); in.touchMove(3, {8, 4}); },
          [](Input& in) { in.touchMove(3, {8, 4}); },
          [](Input& in) { in.touchUp(3, {9, 4}); }},
         {{1, P::Began, {0, 0}, {}}, {1, P::Moved, {8, 4}, {8, 4}}, {1, P::Stationary, {8, 4}, {}}, {1, P::Ended, {9, 4}, {1, 0}}}},
        {"down and up in one frame are seen over two frames",
         {[](Input& in) { in.touchDown(1, {4, 4}); in.touchUp(1, {4, 4}); }, [](Input&) {}, [](Input&) {}},
         {{1, P::Began, {4, 4}, {}}, {1, P::Ended, {4, 4}, {}}, {0, P::Began, {}, {}}}},
        {"a cancelled touch ends without a release",
         {[](Input& in) { in.touchDown(0, {1, 1}); }, [](Input& in) { in.touchCancel(0); }, [](Input&) {}},
         {{1, P::Began, {1, 1}, {}}, {1, P::Canceled, {1, 1}, {}}, {0, P::Began, {}, {}}}},
        {"moves of a finger that is not down are ignored",
         {[](Input& in) { in.touchMove(7, {1, 1}); in.touchUp(7, {1, 1}); }},
         {{0, P::Began, {}, {}}}},
    };
    for (const PhaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case keeps a finger left down by one case out of the next.
        Engine eng;
        Input& in = eng.service<Input>();
        for (size_t f = 0; f < c.perFrame.size(); ++f) {
            SCOPED_TRACE("frame " + std::to_string(f));
            c.perFrame[f](in);
            eng.step(1.0 / 60);
            const TouchSeen& want = c.expected[f];
            // A wrong count stops the test here, before touch(0) is read with no touch behind it.
            ASSERT_EQ(in.touchCount(), want.count);
            // With no touch expected, the phase and positions in the table are fillers and go
            // unchecked.
            if (want.count == 0) continue;
            EXPECT_EQ(in.touch(0).phase, want.phase);
            EXPECT_EQ(in.touch(0).position, want.position);
            EXPECT_EQ(in.touch(0).deltaPosition, want.delta);
        }
    }
}

TEST(InputTest, SecondFingerKeepsItsIdAndIsIgnoredWithoutMultiTouch) {
    for (bool multi : {true, false}) {
        Engine eng;
        Input& in = eng.service<Input>();
        in.multiTouchEnabled = multi;
        in.touchDown(4, {1, 1});
        eng.step(1.0 / 60);
        // Finger 4 is still down, so this is a second touch. With multi-touch off it must neither
        // be added nor disturb touch 0, which reads Stationary in its second frame.
        in.touchDown(9, {2, 2});
        eng.step(1.0 / 60);
        ASSERT_EQ(in.touchCount(), multi ? 2 : 1);
        EXPECT_EQ(in.touch(0).fingerId, 4);
        EXPECT_EQ(in.touch(0).phase, TouchPhase::Stationary);
        if (multi) {
            EXPECT_EQ(in.touch(1).fingerId, 9);
        }
    }
}

// Adds a sink to the engine's own logger for the life of the object and removes that same sink
// afterwards, leaving the other sinks in place.
class LogCapture {
public:
    LogCapture() : sink_(std::make_shared<spdlog::sinks::ostream_sink_mt>(text_)) { log().sinks().push_back(sink_); }
    ~LogCapture() { std::erase(log().sinks(), sink_); }
    int count(const std::string& needle) const {
        const std::string all = text_.str();
        int n = 0;
        // The search resumes one character after each hit, so overlapping matches count too: "aa"
        // is found twice in "aaa".
        for (size_t at = all.find(needle); at != std::string::npos; at = all.find(needle, at + 1)) ++n;
        return n;
    }

private:
    // The stream must stay declared before the sink, which keeps a reference to it: members are
    // built in this order and destroyed in reverse.
    std::ostringstream text_;
    std::shared_ptr<spdlog::sinks::ostream_sink_mt> sink_;
};

TEST(InputTest, NonFinitePositionsAreDroppedWithOneLogLine) {
    LogCapture logged;
    Engine eng;
    Input& in = eng.service<Input>();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Three bad touches in a row must produce one log line between them, which the count at the
    // end checks. None of them becomes a touch, so finger 5 is the sole one.
    for (int i = 0; i < 3; ++i) in.touchDown(i, {nan, 1});
    in.touchDown(5, {20, 30});
    eng.step(1.0 / 60);
    EXPECT_EQ(in.touchCount(), 1);
    // A dropped move counts as no move: the finger stays at (20,30) and reads Stationary rather
    // than Moved.
    in.touchMove(5, {inf, 0});
    in.moveMouse({0, -inf});
    eng.step(1.0 / 60);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0).position, (Vec2{20, 30}));
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Stationary);
    EXPECT_TRUE(in.mousePosition().isFinite());
    in.touchUp(5, {nan, nan});  // still lifts the finger, where it was
    eng.step(1.0 / 60);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(in.touch(0).position, (Vec2{20, 30}));
    EXPECT_EQ(logged.count("touch down event with a non-finite position"), 1);
}

TEST(InputTest, KeysAndMouseButtonsReportPressHoldAndRelease) {
    Engine eng;
    Input& in = eng.service<Input>();
    struct Frame {
        std::function<void()> inject;
        bool pressed, held, released;
    };
    // Each row gives the injections before a frame and what it must read, for the key and the
    // mouse button alike. In the fourth row both go down and up before one step: that frame reads
    // pressed and held, and the release waits for the fifth.
    const std::vector<Frame> frames = {
        {[&] { in.pressKey("Escape"); in.pressMouseButton(1); }, true, true, false},
        {[] {}, false, true, false},
        {[&] { in.releaseKey("Escape"); in.releaseMouseButton(1); }, false, false, true},
        {[&] { in.pressKey("Escape"); in.releaseKey("Escape"); in.pressMouseButton(1); in.releaseMouseButton(1); },
         true, true, false},
        {[] {}, false, false, true},
        {[] {}, false, false, false},
    };
    for (size_t f = 0; f < frames.size(); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        frames[f].inject();
        eng.step(1.0 / 60);
        EXPECT_EQ(in.wasKeyPressed("Escape"), frames[f].pressed);
        EXPECT_EQ(in.isKeyHeld("Escape"), frames[f].held);
        EXPECT_EQ(in.wasKeyReleased("Escape"), frames[f].released);
        EXPECT_EQ(in.wasMouseButtonPressed(1), frames[f].pressed);
        EXPECT_EQ(in.isMouseButtonHeld(1), frames[f].held);
        EXPECT_EQ(in.wasMouseButtonReleased(1), frames[f].released);
        EXPECT_FALSE(in.isKeyHeld("H"));
    }
}

TEST(InputTest, KeyNames) {
    // H and h both pass, while f11 in the next list does not. F0, F13 and F01 there mark the
    // limits of the function keys: F1 to F12, with no leading zero.
    for (const char* name : {"Escape", "H", "h", "Z", "0", "9", "Up", "Down", "Left", "Right", "Space", "Return", "F1", "F11", "F12"})
        EXPECT_TRUE(Input::isKeyName(name)) << name;
    for (const char* name : {"", "Esc", "F0", "F13", "F01", "AA", "?", "f11"}) EXPECT_FALSE(Input::isKeyName(name)) << name;
    Engine eng;
    Input& in = eng.service<Input>();
    // An unknown name may be injected without an exception; it is not reported as pressed, and the
    // valid key after it still works.
    in.pressKey("NoSuchKey");
    in.pressKey("F11");
    eng.step(1.0 / 60);
    EXPECT_FALSE(in.wasKeyPressed("NoSuchKey"));
    EXPECT_TRUE(in.wasKeyPressed("F11"));
}

TEST(InputTest, TouchZeroDrivesTheMouseOnlyWhenTouchesActAsMouse) {
    for (bool asMouse : {true, false}) {
        SCOPED_TRACE(asMouse);
        Engine eng;
        Input& in = eng.service<Input>();
        in.touchesActAsMouse = asMouse;
        in.touchDown(0, {40, 50});
        eng.step(1.0 / 60);
        EXPECT_EQ(in.wasMouseButtonPressed(0), asMouse);
        // With the setting off, the touch leaves the mouse at its starting place, the zero vector.
        EXPECT_EQ(in.mousePosition(), (asMouse ? Vec2{40, 50} : Vec2{}));
        EXPECT_EQ(in.mouseIsReal(), !asMouse);
        in.touchUp(0, {40, 50});
        eng.step(1.0 / 60);
        EXPECT_EQ(in.wasMouseButtonReleased(0), asMouse);
        // A real mouse move takes the pointer back from the touch, so both settings end with a
        // real mouse.
        in.moveMouse({7, 7});
        eng.step(1.0 / 60);
        EXPECT_TRUE(in.mouseIsReal());
    }
}

TEST(InputTest, ScreenRejectsImpossibleSizesAndKeepsDpiZero) {
    Engine eng;
    Input& in = eng.service<Input>();
    // A dpi of 0 is accepted, unlike a width of 0 or a dpi that is not a number. After the two bad
    // calls the screen must still read as this one set it.
    in.setScreen({800, 600, 0});
    in.setScreen({0, 600, 160});
    in.setScreen({800, 600, std::nanf("")});
    EXPECT_EQ(in.screen().width, 800);
    EXPECT_EQ(in.screen().height, 600);
    EXPECT_EQ(in.screen().dpi, 0);
}

}  // namespace
}  // namespace engine
