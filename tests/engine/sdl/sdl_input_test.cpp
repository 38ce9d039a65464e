/*
 * Feeds hand-made SDL events to SdlInput and checks the touches, buttons, wheel and keys that
 * appear in the engine's Input. The builders fill in event structs, send passes one straight to
 * the handler without SDL's queue, and frame ends the input frame and steps the engine, after
 * which the state is read. The drawing area is 200x100; SDL's y grows downwards and Input's
 * upwards, so an event at y becomes a touch at 100 - y.
 */
#include "engine/backends/sdl/sdl_input.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace {

using namespace engine;

// `which` names the mouse the event came from: 0 is used here for a real one, and
// SDL_TOUCH_MOUSEID marks clicks that SDL makes up from touches.
SDL_Event mouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event wheel(float notches) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = notches;
    // The whole-number field loses the fraction: 0.5 notches would give a preciseY of 0.5 and a y
    // of 0.
    e.wheel.y = int(notches);
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    return e;
}

// Finger x and y are fractions of the window from 0 to 1, not pixels: (0.25, 0) on the 200x100
// area is a touch at (50, 100) after the flip. The device may be any number but SDL_MOUSE_TOUCHID,
// which marks fingers made up from the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class SdlInputTest : public ::testing::Test {
protected:
    SdlInputTest() { sdl.setDrawingSize({200, 100}); }
    Input& input() { return eng.service<Input>(); }
    void send(const SDL_Event& e) { sdl.handle(e, input()); }
    // endFrame gets to write to Input before the step. The pinch needs the call in frames without
    // an event too, because its fingers go on moving and are cancelled there.
    void frame() {
        sdl.endFrame(input());
        eng.step(1.0 / 60);
    }
    Engine eng;
    SdlInput sdl;
};

TEST_F(SdlInputTest, TheLeftButtonIsFingerZeroWithTheScreenOriginAtTheBottom) {
    send(mouseButton(true, 50, 20));
    frame();
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().touch(0).fingerId, 0);
    EXPECT_EQ(input().touch(0).position, (Vec2{50, 80}));
    EXPECT_TRUE(input().wasMouseButtonPressed(0));
    send(mouseMotion(60, 30));
    frame();
    EXPECT_EQ(input().touch(0).phase, TouchPhase::Moved);
    send(mouseButton(false, 60, 30));
    frame();
    EXPECT_EQ(input().touch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input().wasMouseButtonReleased(0));
}

TEST_F(SdlInputTest, MouseEventsMadeUpFromTouchesAreDroppedAndRealFingersCount) {
    send(finger(SDL_FINGERDOWN, 41, 0.5f, 0.5f));
    send(mouseButton(true, 100, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    frame();
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().touch(0).position, (Vec2{100, 50}));
    send(finger(SDL_FINGERDOWN, 42, 0.25f, 0.0f));
    frame();
    ASSERT_EQ(input().touchCount(), 2);
    // The SDL id 42 is not passed on: the second finger down gets the number 1.
    EXPECT_EQ(input().touch(1).fingerId, 1);
    EXPECT_EQ(input().touch(1).position, (Vec2{50, 100}));
    // A made-up finger for the mouse is not a second touch either.
    send(finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f, SDL_MOUSE_TOUCHID));
    frame();
    EXPECT_EQ(input().touchCount(), 2);
}

TEST_F(SdlInputTest, WheelTurnsPinchTwoFingersAroundThePointerThenCancelThem) {
    send(mouseMotion(100, 50));
    send(wheel(2));
    frame();
    ASSERT_EQ(input().touchCount(), 2);
    const float landed = input().touch(1).position.x - input().touch(0).position.x;
    // The fingers land one start radius to either side of the pointer, without any spread from the
    // wheel yet.
    EXPECT_FLOAT_EQ(landed, 2 * SdlInput::kPinchStartRadius);
    EXPECT_FLOAT_EQ((input().touch(0).position.x + input().touch(1).position.x) / 2, 100);
    EXPECT_EQ(input().mouseWheel().y, 2);
    frame();
    const float spread = input().touch(1).position.x - input().touch(0).position.x;
    // The two notches take effect in the frame after landing, each multiplying the gap by the step
    // factor once.
    EXPECT_NEAR(spread, landed * SdlInput::kPinchStepFactor * SdlInput::kPinchStepFactor, 0.01f);
    EXPECT_EQ(input().touch(0).phase, TouchPhase::Moved);
    send(wheel(-1));
    frame();
    EXPECT_LT(input().touch(1).position.x - input().touch(0).position.x, spread);
    // Enough frames without a wheel event end the pinch. Both touches are still listed for one
    // frame as Canceled, so that the game sees them end, and are gone in the next.
    for (int i = 0; i < SdlInput::kPinchIdleFrames; ++i) frame();
    ASSERT_EQ(input().touchCount(), 2);
    EXPECT_EQ(input().touch(0).phase, TouchPhase::Canceled);
    frame();
    EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(SdlInputTest, KeysGoByTheNamesTheInputModelKnows) {
    struct Case {
        SDL_Keycode key;
        const char* name;
    };
    // Return and the keypad's Enter share one name. Caps Lock has none and gives an empty string,
    // which isKeyName has to refuse.
    const std::vector<Case> cases = {{SDLK_a, "A"}, {SDLK_z, "Z"}, {SDLK_7, "7"}, {SDLK_ESCAPE, "Escape"},
                                     {SDLK_RETURN, "Return"}, {SDLK_KP_ENTER, "Return"}, {SDLK_F12, "F12"},
                                     {SDLK_LEFT, "Left"}, {SDLK_SPACE, "Space"}, {SDLK_CAPSLOCK, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(SdlInput::keyName(c.key), c.name);
        EXPECT_EQ(Input::isKeyName(c.name), *c.name != 0) << c.name;
    }
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    send(e);
    // A held key sends repeats; one arriving between press and release must not upset either of
    // them.
    e.key.repeat = 1;
    send(e);
    frame();
    EXPECT_TRUE(input().wasKeyPressed("Escape"));
    e.type = SDL_KEYUP;
    e.key.repeat = 0;
    send(e);
    frame();
    EXPECT_TRUE(input().wasKeyReleased("Escape"));
}

}  // namespace
