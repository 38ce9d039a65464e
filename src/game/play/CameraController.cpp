#include "game/play/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/base/log.h"
#include "engine/core/object.h"
#include "engine/base/smoothing.h"
#include "engine/input/input.h"
#include "engine/core/object_tweens.h"
#include "engine/ui/event_system.h"
#include "game/state/Stages.h"
#include "game/state/DataSaveManager.h"
#include "game/state/SceneData.h"

namespace {

template <class C>
C* onTagged(engine::Engine& e, const char* tag) {
    engine::GameObject* o = e.findWithTag(tag);
    C* c = o ? o->getComponent<C>() : nullptr;
    if (!c) engine::log().warn("CameraController: no object tagged \"{}\" with the expected component", tag);
    return c;
}

float savedScrollSpeed() {
    return DataSaveManager::instance ? DataSaveManager::instance->stageData.scrollSpeed : 1.0f;
}

}  // namespace

void CameraController::onWake() {
    Instance = this;
    engine::Input& in = engine().service<engine::Input>();
    in.touchesActAsMouse = true;
    in.multiTouchEnabled = true;
}

void CameraController::onStart() {
    engine::Engine& e = engine();
    mainCamera = onTagged<engine::Camera>(e, "MainCamera");
    virtualCamera = onTagged<engine::VirtualCamera>(e, "VirtualCamera");
    if (virtualCamera) {
        virtualCamera->transform().setPosition({0, 0, -10});
        confiner = virtualCamera->getComponent<engine::CameraConfiner>();
    }
    boundCollider2D = onTagged<engine::PolygonCollider2D>(e, "BG");
    if (confiner) confiner->boundingShape = boundCollider2D;
}

void CameraController::onStep() {
    if (SceneData::instance && SceneData::instance->index == stages::kBoss) return;
    if (!virtualCamera) return;
    engine::Input& in = engine().service<engine::Input>();
    const int count = in.touchCount();
    if (count == 2) {
        pinchStep();
        isZooming = true;
        return;
    }
    isZooming = false;
    if (count >= 1 && engine().service<engine::EventSystem>().isPointerOverElement(in.touch(0).fingerId)) return;
    if (count == 1)
        dragStep();
    else
        glideStep();
}

void CameraController::pinchStep() {
    engine::Input& in = engine().service<engine::Input>();
    const float dpiFactor = std::clamp(in.screen().dpi / 160.0f, 0.5f, 2.0f);
    const engine::Touch t0 = in.touch(0), t1 = in.touch(1);
    const float prevDist = ((t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition)).length();
    const float curDist = (t0.position - t1.position).length();
    const float size = virtualCamera->orthographicSize;
    float target = size + zoomSpeed * dpiFactor * (prevDist - curDist) * 0.01f;
    if (target < minZoom)
        target = minZoom;
    else if (target > maxZoom)
        target = maxZoom;
    virtualCamera->orthographicSize = engine::smoothDamp(size, target, zoomVelocity, 0.01f, engine::kNoSpeedLimit,
                                                         engine().time().deltaTime);
    if (confiner) confiner->lensChanged();
}

void CameraController::dragStep() {
    engine::Input& in = engine().service<engine::Input>();
    const engine::Touch t = in.touch(0);
    const auto now = static_cast<float>(engine().time().realtimeSinceStartup);
    switch (t.phase) {
        case engine::TouchPhase::Began:
            isDragging = true;
            inertiaVelocity = {0, 0};
            break;
        case engine::TouchPhase::Moved:
            if (isDragging) {
                const float dt = engine().time().unscaledDeltaTime;
                const float fps = dt > 0 ? 1.0f / dt : smoothFPS;
                if (std::fabs(fps - smoothFPS) > 30)
                    smoothFPS = fps;
                else
                    smoothFPS += (fps - smoothFPS) * 0.2f;
                const float f = std::clamp(smoothFPS / 60.0f, 0.5f, 2.0f);
                const engine::Vec2 d = t.deltaPosition * (0.1f * f);
                moveStep(d, virtualCamera->orthographicSize);
                inertiaVelocity = d;
                m_fLastMoveTime = now;
            }
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            isDragging = false;
            break;
        case engine::TouchPhase::Stationary: {
            const float rest = std::clamp((now - m_fLastMoveTime) / 0.1f, 0.0f, 1.0f);
            inertiaVelocity = inertiaVelocity * (1 - rest);
            break;
        }
    }
    pullBackToView();
}

// The rendering camera stays inside the bounds; a virtual camera dragged far beyond them is put back.
void CameraController::pullBackToView() {
    if (!mainCamera) return;
    engine::Transform& v = virtualCamera->transform();
    const engine::Vec3 m = mainCamera->transform().position();
    if (std::fabs(v.position().x - m.x) > 3) v.setPosition(m);
    if (std::fabs(v.position().y - m.y) > 3) v.setPosition(m);
}

void CameraController::glideStep() {
    if (inertiaVelocity.length() > 0.01f) {
        moveStep(inertiaVelocity, virtualCamera->orthographicSize);
        inertiaVelocity = inertiaVelocity * 0.925f;
    } else {
        inertiaVelocity = {0, 0};
    }
}

void CameraController::moveStep(engine::Vec2 d, float size) {
    const float k = minZoom == maxZoom ? 0.5f : 0.5f + std::clamp((size - minZoom) / (maxZoom - minZoom), 0.0f, 1.0f);
    engine::Transform& v = virtualCamera->transform();
    const engine::Vec3 p = v.position();
    const float factor = k * savedScrollSpeed() * moveSpeed;
    const engine::Vec3 goal{p.x - d.x * factor, p.y - d.y * factor, p.z};
    v.setPosition({p.x + (goal.x - p.x) * 0.1f, p.y + (goal.y - p.y) * 0.1f, p.z});
}

void CameraController::MoveCameraToTarget(float x, float y, float) {
    if (!virtualCamera) return;
    engine::GameObject& o = virtualCamera->gameObject();
    engine::tweenMove(o, {x, y, o.transform().position().z}, 0.85f).setEase(engine::Ease::OutSine);
}

ENGINE_REGISTER(CameraController) {
    type.field("moveSpeed", &CameraController::moveSpeed)
        .field("zoomSpeed", &CameraController::zoomSpeed)
        .field("minZoom", &CameraController::minZoom)
        .field("maxZoom", &CameraController::maxZoom);
}
