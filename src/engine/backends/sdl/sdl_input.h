#pragma once
// Turns SDL events into the engine's input model. The mouse's left button is finger 0 (mouse events that
// SDL makes up from touches are dropped: the real fingers come as finger events); other buttons are mouse
// buttons. Wheel turns, trackpad scrolls included, become a two-finger pinch around the pointer: the
// fingers land on the first turn, spread or close with each further one, and are lifted (canceled, so
// nothing counts them as a tap) a few frames after the last.
#include <SDL.h>

#include <array>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Input;

class SdlInput {
public:
    static constexpr int kMouseFinger = 0;
    static constexpr std::array<int, 2> kPinchFingers{100, 101};
    static constexpr float kPinchStartRadius = 100;  // drawing pixels from the pointer
    static constexpr float kPinchStepFactor = 1.1f;  // spread per wheel notch
    static constexpr int kPinchIdleFrames = 8;

    // The size of the drawing area that positions are measured in (the input model's screen).
    void setDrawingSize(SDL_Point size) { size_ = size; }
    // Positions in mouse events are drawing coordinates already (SDL maps them through the logical size).
    void handle(const SDL_Event& event, Input& input);
    // Once per frame after the events: moves or lifts the pinch.
    void endFrame(Input& input);

    // The input model's name of a key, or empty for keys it does not know.
    static std::string keyName(SDL_Keycode key);

private:
    struct Finger {
        SDL_FingerID sdlId;
        int id;
    };
    Vec2 toScreen(float x, float y) const { return {x, float(size_.y) - y}; }
    void handleFinger(const SDL_TouchFingerEvent& e, Input& input);
    int fingerFor(SDL_FingerID sdlId, bool landing);
    void pinchBy(float notches, Input& input);
    void placePinch(Input& input, bool landing);

    SDL_Point size_{1280, 720};
    Vec2 pointer_;
    bool mouseDown_ = false;
    std::vector<Finger> fingers_;
    bool pinching_ = false;
    Vec2 pinchCentre_;
    float pinchRadius_ = kPinchStartRadius;
    int pinchIdle_ = 0;
    bool pinchMoved_ = false;
    bool pinchLanded_ = false;  // this frame: the spread waits for the next one
};

}  // namespace engine
