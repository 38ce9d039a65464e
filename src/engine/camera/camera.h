#pragma once
// The rendering camera: orthographic, looking down the z axis, following the shown virtual camera in its
// late step. Screen points are pixels from the bottom-left corner; their z is the depth from the camera.
#include "engine/core/component.h"
#include "engine/base/math.h"

namespace engine {

class Engine;
class VirtualCamera;

class Camera : public Component {
public:
    float orthographicSize = 5;  // half the view's height, world units

    // The camera on the shown object tagged "MainCamera", or nullptr.
    static Camera* main(Engine& engine);

    Vec2 screenSize() const { return screen_; }
    // Sets the engine's screen (the input model's, which touches use too). A size that is not positive and
    // finite is refused with a log line; the previous one stays.
    void setScreenSize(Vec2 pixels);
    float aspect() const { return screen_.x / screen_.y; }
    Vec2 viewHalfExtents() const { return {orthographicSize * aspect(), orthographicSize}; }

    // Takes the virtual camera's view and lens, as the late step does every frame.
    void follow(VirtualCamera& camera);

    Vec3 screenToWorldPoint(Vec3 screen) const;
    Vec3 worldToScreenPoint(Vec3 world) const;

protected:
    void onWake() override;
    void onLateStep() override;

private:
    void followScreen();
    Vec2 screen_{1280, 720};
    Ref<VirtualCamera> followed_;
};

}  // namespace engine
