#pragma once
// The touch camera of a stage: one finger pans with a glide after release, two fingers pinch-zoom. Drags
// count real and unscaled frame time, so they go on while the time scale is 0; the zoom smoothing uses
// scaled time and holds then. Stage 8 has a fixed view.
#include <vector>

#include "engine/camera/camera.h"
#include "engine/camera/camera_confiner.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/component.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/physics/collider_2d.h"

class CameraController : public engine::Component {
public:
    static inline engine::Ref<CameraController> Instance;

    float moveSpeed = 0;
    float zoomSpeed = 0;
    float minZoom = 0;
    float maxZoom = 0;
    bool isZooming = false;   // a pinch is under way: no tap is taken
    bool isDragging = false;

    // Glides the view to (x, y) in 0.85 s; z is not used.
    void MoveCameraToTarget(float x, float y, float z);

    engine::Vec2 glideVelocity() const { return inertiaVelocity; }

protected:
    void onSceneRead() override;
    void onWake() override;
    void onStart() override;
    void onStep() override;

private:
    struct Limits {
        float least, most;  // orthographic sizes
    };
    Limits zoomLimits();
    void fitToScreenShape();
    engine::Vec2 boundedMove(engine::Vec2 delta) const;
    void pinchStep();
    void dragStep();
    void glideStep();
    void moveStep(engine::Vec2 d, float size);
    void pullBackToView();

    engine::Ref<engine::VirtualCamera> virtualCamera;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::CameraConfiner> confiner;
    engine::Ref<engine::PolygonCollider2D> boundCollider2D;
    engine::Vec2 inertiaVelocity{0, 0};
    float zoomVelocity = 0;
    float m_fLastMoveTime = 0;
    float smoothFPS = 60;
    float fittedMost = -1;  // the farthest zoom the view was last fitted to
    std::vector<engine::Vec2> boundsScratch;
};
