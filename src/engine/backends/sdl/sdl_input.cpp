/*
 * Translates SDL mouse, wheel, touch and key events into calls on the input model, one event at a
 * time. Mouse and finger positions pass through one flip to y-up coordinates, and the last mouse
 * position is kept because a wheel pinch is centred on it. The pinch spans frames: a wheel event
 * only lands it and updates a radius, and the once-per-frame step sends the moves and the final
 * cancel. That step must therefore run after the frame's events have been handled.
 */
#include "engine/backends/sdl/sdl_input.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"

namespace engine {

std::string SdlInput::keyName(SDL_Keycode key) {
    // SDL's letter keycodes are the lowercase characters in sequence, so an offset from SDLK_a
    // gives the uppercase name: SDLK_c is 2 past it and becomes "C".
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, char('A' + (key - SDLK_a)));
    if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, char('0' + (key - SDLK_0)));
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        std::string name = "F";  // appended, not "F" + ...: g++ 12 warns falsely on that in release builds
        name += std::to_string(1 + (key - SDLK_F1));
        return name;
    }
    switch (key) {
        case SDLK_ESCAPE: return "Escape";
        case SDLK_SPACE: return "Space";
        case SDLK_RETURN: case SDLK_KP_ENTER: return "Return";
        case SDLK_TAB: return "Tab";
        case SDLK_BACKSPACE: return "Backspace";
        case SDLK_UP: return "Up";
        case SDLK_DOWN: return "Down";
        case SDLK_LEFT: return "Left";
        case SDLK_RIGHT: return "Right";
        default: return {};
    }
}

void SdlInput::handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            pointer_ = toScreen(float(event.motion.x), float(event.motion.y));
            // While the left button is held, motion belongs to the finger it put down, so the
            // plain mouse move is not sent.
            if (mouseDown_) input.touchMove(kMouseFinger, pointer_);
            else input.moveMouse(pointer_);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& b = event.button;
            if (b.which == SDL_TOUCH_MOUSEID) return;
            pointer_ = toScreen(float(b.x), float(b.y));
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            if (b.button == SDL_BUTTON_LEFT) {
                // A repeated press, or a release with no press before it, is dropped, so downs and
                // ups of the mouse finger stay paired.
                if (down == mouseDown_) return;
                mouseDown_ = down;
                if (down) input.touchDown(kMouseFinger, pointer_);
                else input.touchUp(kMouseFinger, pointer_);
            } else if (b.button == SDL_BUTTON_RIGHT || b.button == SDL_BUTTON_MIDDLE) {
                const int button = b.button == SDL_BUTTON_RIGHT ? 1 : 2;
                if (down) input.pressMouseButton(button);
                else input.releaseMouseButton(button);
            }
            return;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
            // SDL negates the amounts when the system scrolls in the flipped direction; this turns
            // them back.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            const Vec2 delta{event.wheel.preciseX * flip, event.wheel.preciseY * flip};
            input.scrollWheel(delta);
            if (delta.y != 0) pinchBy(delta.y, input);
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) handleFinger(event.tfinger, input);
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is ignored, so a held key counts as one press.
            if (event.key.repeat) return;
            const std::string name = keyName(event.key.keysym.sym);
            if (name.empty()) return;
            if (event.type == SDL_KEYDOWN) input.pressKey(name);
            else input.releaseKey(name);
            return;
        }
        default: return;
    }
}

void SdlInput::handleFinger(const SDL_TouchFingerEvent& e, Input& input) {
    // SDL gives finger positions as fractions of the window, so 0.5 across a 1280 wide drawing
    // area is 640.
    const Vec2 at = toScreen(e.x * float(size_.x), e.y * float(size_.y));
    const int id = fingerFor(e.fingerId, e.type == SDL_FINGERDOWN);
    if (id < 0) return;
    if (e.type == SDL_FINGERDOWN) {
        input.touchDown(id, at);
    } else if (e.type == SDL_FINGERMOTION) {
        input.touchMove(id, at);
    } else {
        input.touchUp(id, at);
        // Forgetting the finger after its touchUp frees its id for the next landing.
        std::erase_if(fingers_, [&](const Finger& f) { return f.sdlId == e.fingerId; });
    }
}

// Fingers get the smallest ids that are free, as on a phone; the mouse's finger 0 counts as taken.
int SdlInput::fingerFor(SDL_FingerID sdlId, bool landing) {
    for (const Finger& f : fingers_)
        if (f.sdlId == sdlId) return f.id;
    // A move or lift of a finger that never landed here gets -1, which the caller ignores.
    if (!landing) return -1;
    int id = 0;
    auto taken = [&](int candidate) {
        if (candidate == kMouseFinger && mouseDown_) return true;
        return std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == candidate; });
    };
    while (taken(id)) ++id;
    fingers_.push_back({sdlId, id});
    return id;
}

void SdlInput::pinchBy(float notches, Input& input) {
    if (!pinching_) {
        pinching_ = true;
        pinchCentre_ = pointer_;
        pinchRadius_ = kPinchStartRadius;
        placePinch(input, true);
        pinchLanded_ = true;
    }
    // Scaling by a power lets fractional notches work and opposite turns cancel out: from 100, one
    // notch up gives 110, one down about 90.9. The lower limit keeps the two fingers from meeting.
    pinchRadius_ = std::clamp(pinchRadius_ * std::pow(kPinchStepFactor, notches), 4.0f, 4000.0f);
    pinchMoved_ = true;
    pinchIdle_ = 0;
}

void SdlInput::placePinch(Input& input, bool landing) {
    for (int side = 0; side < 2; ++side) {
        const Vec2 at{pinchCentre_.x + (side ? pinchRadius_ : -pinchRadius_), pinchCentre_.y};
        if (landing) input.touchDown(kPinchFingers[side], at);
        else input.touchMove(kPinchFingers[side], at);
    }
}

void SdlInput::endFrame(Input& input) {
    if (!pinching_) return;
    // The landing frame sends no move; the new radius stays pending until the next call, so the
    // input model gets the touches at the starting spread first.
    if (pinchLanded_) {
        pinchLanded_ = false;
        return;
    }
    if (pinchMoved_) {
        placePinch(input, false);
        pinchMoved_ = false;
        return;
    }
    // Each wheel turn resets this count, so the fingers are canceled on the eighth call in a row
    // with nothing to send.
    if (++pinchIdle_ < kPinchIdleFrames) return;
    for (int id : kPinchFingers) input.touchCancel(id);
    pinching_ = false;
}

}  // namespace engine
