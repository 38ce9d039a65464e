#pragma once
// The input of one engine: touches, mouse, keys, gyroscope and the screen they are measured on. Backends and
// the script driver inject events at any time during a frame; they are applied together at the start of the
// next frame, so every reader within one frame sees the same state. Main thread only.
//
// Screen positions are pixels with the origin at the bottom-left corner. A press and its release injected
// within one frame are spread over two frames, so every touch is seen in its Began phase and every button
// or key press is seen as "pressed this frame" once.
#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Engine;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 deltaPosition;  // movement since the previous frame; zero in the frame it began
};

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
};

struct ScreenInfo {
    int width = 1280;
    int height = 720;
    float dpi = 0;  // 0 when the device does not report it
};

class Input {
public:
    static constexpr int kMouseButtons = 3;

    explicit Input(Engine& engine);

    // --- touches
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // Touch i in landing order; out of range gives a default touch and one log line.
    Touch touch(int index) const;
    const std::vector<Touch>& touches() const { return touches_; }
    bool touchesActAsMouse = true;   // touch 0 also drives the mouse and mouse button 0
    bool multiTouchEnabled = true;   // when off, fingers landing while one is down are ignored

    // --- mouse
    Vec2 mousePosition() const { return mousePosition_; }
    bool isMouseButtonHeld(int button) const;
    bool wasMouseButtonPressed(int button) const;   // went down this frame
    bool wasMouseButtonReleased(int button) const;  // went up this frame
    Vec2 mouseWheel() const { return wheel_; }      // scrolled this frame
    // False while the mouse state only follows touch 0 ("touches act as mouse").
    bool mouseIsReal() const { return mouseIsReal_; }

    // --- keys, by name: "A".."Z", "0".."9", "Escape", "Space", "Return", "Tab", "Backspace", "Up", "Down",
    // "Left", "Right", "F1".."F12". An unknown name reads as never pressed and is logged once.
    bool isKeyHeld(std::string_view name) const;
    bool wasKeyPressed(std::string_view name) const;
    bool wasKeyReleased(std::string_view name) const;
    static bool isKeyName(std::string_view name);

    // --- gyroscope
    bool gyroEnabled = false;
    Quaternion gyroAttitude() const { return attitude_; }
    void setGyroAttitude(Quaternion q) { attitude_ = q; }

    // --- screen
    const ScreenInfo& screen() const { return screen_; }
    void setScreen(ScreenInfo screen);

    // --- injection (applied at the start of the next frame)
    void touchDown(int fingerId, Vec2 position);
    void touchMove(int fingerId, Vec2 position);
    void touchUp(int fingerId, Vec2 position);
    void touchCancel(int fingerId);
    void moveMouse(Vec2 position);
    void pressMouseButton(int button);
    void releaseMouseButton(int button);
    void scrollWheel(Vec2 delta);
    void pressKey(std::string_view name);
    void releaseKey(std::string_view name);

    // Called by the engine at the start of each frame.
    void beginFrame();

private:
    enum class Kind : uint8_t { TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, MouseDown, MouseUp, Wheel,
                                KeyDown, KeyUp };
    struct Event {
        Kind kind;
        int code;  // finger id, mouse button or key index
        Vec2 position;
    };
    static constexpr int kKeyCount = 26 + 10 + 9 + 12;

    bool apply(const Event& e);  // false: the event waits for the next frame
    Touch* findTouch(int fingerId);
    void followTouchWithMouse(const Touch& t);
    void pressMouse(int button, bool real);
    void releaseMouse(int button, bool real);
    int keyIndexOrLog(std::string_view name) const;
    bool validPosition(Vec2 p, const char* what) const;

    ScreenInfo screen_;
    std::vector<Touch> touches_;
    std::vector<Event> pending_;
    std::vector<Event> deferred_;
    Vec2 mousePosition_;
    Vec2 wheel_;
    bool mouseIsReal_ = true;
    std::array<bool, kMouseButtons> mouseHeld_{}, mouseDown_{}, mouseUp_{};
    std::bitset<kKeyCount> keyHeld_, keyDown_, keyUp_;
    Quaternion attitude_;
};

}  // namespace engine
