#pragma once
// Settings of the whole picture that the backend reads every frame.
namespace engine {

class RenderSettings {
public:
    // The fraction of the window's resolution the world is drawn at, kept within 0..1; a value that is not
    // a number is refused with a log line. The backend draws at least one pixel whatever the scale.
    static float renderScale();
    static void setRenderScale(float scale);
};

}  // namespace engine
