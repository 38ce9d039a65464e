/*
 * Pans and zooms a virtual camera from touch input, one step per frame. Each step refits the zoom
 * to the screen, then at most one of pinch, drag and glide runs, chosen by the number of touches.
 * Drag and glide both move through moveStep and share inertiaVelocity, which a drag leaves behind
 * for the glide. Pinch and refit take their range from zoomLimits. The cameras and the bounds are
 * looked up by tag at start, and without a virtual camera the step does nothing.
 */
#include "game/play/CameraController.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

// A missing object and a missing component end alike, in one warning and a null result, so callers
// have to cope with null.
template <class C>
C* onTagged(engine::Engine& e, const char* tag) {
    engine::GameObject* o = e.findWithTag(tag);
    C* c = o ? o->getComponent<C>() : nullptr;
    if (!c) engine::log().warn("CameraController: no object tagged \"{}\" with the expected component", tag);
    return c;
}

// Without a save manager the factor is 1, which leaves moveSpeed unscaled.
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
        // Pans and MoveCameraToTarget carry z over, so this depth lasts until pullBackToView
        // copies the rendering camera's whole position.
        virtualCamera->transform().setPosition({0, 0, -10});
        confiner = virtualCamera->getComponent<engine::CameraConfiner>();
    }
    boundCollider2D = onTagged<engine::PolygonCollider2D>(e, "BG");
    if (confiner) confiner->boundingShape = boundCollider2D;
}

void CameraController::onStep() {
    if (!virtualCamera) return;
    // Has to come before the fixed-view return, or a fixed view would not be fitted.
    fitToScreenShape();
    if (SceneData::stageRules().fixedCamera) return;
    engine::Input& in = engine().service<engine::Input>();
    const int count = in.touchCount();
    // Tested before the UI check, so a pinch zooms even with a finger on a UI element. Three or
    // more touches end in the glide.
    if (count == 2) {
        pinchStep();
        isZooming = true;
        return;
    }
    isZooming = false;
    // While the first finger is on a UI element the view neither drags nor glides, and
    // inertiaVelocity keeps its value.
    if (count >= 1 && engine().service<engine::EventSystem>().isPointerOverElement(in.touch(0).fingerId)) return;
    if (count == 1)
        dragStep();
    else
        glideStep();
}

// Closing fingers enlarge the orthographic size and so zoom out. At 320 dpi the factor is 2:
// fingers going from 300 to 200 apart give closing = 100, and with zoomSpeed 1 the target is size
// + 1 * 2 * 100 * 0.01 = size + 2, before the limits.
void CameraController::pinchStep() {
    engine::Input& in = engine().service<engine::Input>();
    const float dpiFactor = std::clamp(in.screen().dpi / 160.0f, 0.5f, 2.0f);
    const engine::Touch t0 = in.touch(0), t1 = in.touch(1);
    const float prevDist = ((t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition)).length();
    const float curDist = (t0.position - t1.position).length();
    const float size = virtualCamera->orthographicSize;
    const float closing = prevDist - curDist;
    const Limits limits = zoomLimits();
    float target = size + zoomSpeed * dpiFactor * closing * 0.01f;
    // Fingers reported absurdly far apart overflow the sum: the pinch still goes all the way it points.
    if (!std::isfinite(target)) target = closing > 0 ? limits.most : closing < 0 ? limits.least : size;
    if (target < limits.least)
        target = limits.least;
    else if (target > limits.most)
        target = limits.most;
    float next = engine::smoothDamp(size, target, zoomVelocity, 0.01f, engine::kNoSpeedLimit, engine().time().deltaTime);
    // zoomVelocity is carried into the next frame, so a non-finite value would spoil every later
    // pinch. The size jumps to the target instead and the velocity restarts from 0.
    if (!std::isfinite(next) || !std::isfinite(zoomVelocity)) {
        next = std::isfinite(target) ? target : limits.least;
        zoomVelocity = 0;
    }
    virtualCamera->orthographicSize = next;
    if (confiner) confiner->lensChanged();
}

// The farthest zoom also keeps the view inside the picture on this screen's shape, so a wide screen never
// shows a band beside it.
CameraController::Limits CameraController::zoomLimits() {
    Limits limits{minZoom, maxZoom};
    if (!boundCollider2D || !mainCamera) return limits;
    // This runs every frame through fitToScreenShape, so the points go into a member vector whose
    // storage is kept.
    std::vector<engine::Vec2>& points = boundsScratch;
    boundCollider2D->worldPoints(points);
    if (points.empty()) return limits;
    engine::Vec2 low = points.front(), high = points.front();
    for (engine::Vec2 p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    const float aspect = mainCamera->aspect();
    // An orthographic size is half the view's height. For a picture 40 wide and 20 high at aspect
    // 2.5, the height allows 10 and the width 20 / 2.5 = 8, so fits is 8. A maxZoom of 9 then
    // drops to 8, and so does a minZoom of 8.5.
    const float fits = std::min((high.y - low.y) * 0.5f, (high.x - low.x) * 0.5f / aspect);
    // The picture's rule comes first: a fixed or nearest zoom that would show a band gives way to it.
    if (std::isfinite(fits) && fits > 0 && fits < limits.most) {
        limits.most = fits;
        limits.least = std::min(limits.least, fits);
    }
    return limits;
}

// A screen that becomes wider than the picture allows (the first frame, a resized window) zooms the view in
// until it fits, the fixed view of the boss stage too; a size the game sets later is left alone.
void CameraController::fitToScreenShape() {
    const float most = zoomLimits().most;
    // An unchanged limit ends the call here. The start value of -1 lets the first positive limit
    // through.
    if (most == fittedMost) return;
    fittedMost = most;
    if (virtualCamera->orthographicSize > most && most > 0) {
        virtualCamera->orthographicSize = most;
        if (confiner) confiner->lensChanged();
    }
}

void CameraController::dragStep() {
    engine::Input& in = engine().service<engine::Input>();
    const engine::Touch t = in.touch(0);
    const auto now = static_cast<float>(engine().time().realtimeSinceStartup);
    switch (t.phase) {
        case engine::TouchPhase::Began:
            isDragging = true;
            // A new touch stops a glide that is still running.
            inertiaVelocity = {0, 0};
            break;
        case engine::TouchPhase::Moved:
            if (isDragging) {
                const float dt = engine().time().unscaledDeltaTime;
                const float fps = dt > 0 ? 1.0f / dt : smoothFPS;
                // A jump of more than 30 is taken over at once, a smaller one by a fifth. From 60,
                // a frame at 40 fps gives 56 and f = 0.93; a frame at 20 fps gives 20, and f is
                // held at 0.5.
                if (std::fabs(fps - smoothFPS) > 30)
                    smoothFPS = fps;
                else
                    smoothFPS += (fps - smoothFPS) * 0.2f;
                const float f = std::clamp(smoothFPS / 60.0f, 0.5f, 2.0f);
                const engine::Vec2 d = boundedMove(t.deltaPosition) * (0.1f * f);
                moveStep(d, virtualCamera->orthographicSize);
                // The last drag step becomes the first glide step, so the view goes on at the same
                // pace after release.
                inertiaVelocity = d;
                m_fLastMoveTime = now;
            }
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            isDragging = false;
            break;
        case engine::TouchPhase::Stationary: {
            // A finger held still drains the glide before release: 0.05 s after the last move rest
            // is 0.5 and the velocity halves, and from 0.1 s on it is 0.
            const float rest = std::clamp((now - m_fLastMoveTime) / 0.1f, 0.0f, 1.0f);
            inertiaVelocity = inertiaVelocity * (1 - rest);
            break;
        }
    }
    pullBackToView();
}

// A finger moves at most a screen's width and height in one frame; a move reported beyond that (or not a
// number at all) would throw the view and its glide off to infinity.
engine::Vec2 CameraController::boundedMove(engine::Vec2 delta) const {
    const engine::ScreenInfo& s = engine().service<engine::Input>().screen();
    // A non-finite component counts as 0, so the other axis still moves. On a screen 1080 wide, a
    // delta of 5000 becomes 1080.
    const auto bound = [](float v, float most) { return std::isfinite(v) ? std::clamp(v, -most, most) : 0.0f; };
    return {bound(delta.x, float(s.width)), bound(delta.y, float(s.height))};
}

// The rendering camera stays inside the bounds; a virtual camera dragged far beyond them is put back.
void CameraController::pullBackToView() {
    if (!mainCamera) return;
    engine::Transform& v = virtualCamera->transform();
    const engine::Vec3 m = mainCamera->transform().position();
    // Comparisons with NaN are false, so the distance tests below would miss a NaN position. It is
    // replaced only by a finite one.
    if (!v.position().isFinite() && m.isFinite()) v.setPosition(m);
    if (std::fabs(v.position().x - m.x) > 3) v.setPosition(m);
    if (std::fabs(v.position().y - m.y) > 3) v.setPosition(m);
}

// Each frame keeps 92.5% of the velocity, so a glide that starts at length 1 moves the view for
// about 60 frames before it falls to the 0.01 cut-off.
void CameraController::glideStep() {
    if (inertiaVelocity.length() > 0.01f) {
        moveStep(inertiaVelocity, virtualCamera->orthographicSize);
        inertiaVelocity = inertiaVelocity * 0.925f;
    } else {
        inertiaVelocity = {0, 0};
    }
}

// The view moves against the finger, so the picture follows it, and covers a tenth of the way to
// the goal per call. With factor 10 and d.x = 2 the goal lies 20 to the left and the view moves by
// 2.
void CameraController::moveStep(engine::Vec2 d, float size) {
    // k runs from 0.5 at the nearest zoom to 1.5 at the farthest, so a wider view pans faster:
    // limits 3 and 7 with size 5 give 1. Equal limits are handled apart because they would divide
    // by zero.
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

// All four start at 0, and with moveSpeed at 0 no drag or glide moves the view, so the values have
// to be supplied.
ENGINE_REGISTER(CameraController) {
    type.field("moveSpeed", &CameraController::moveSpeed)
        .field("zoomSpeed", &CameraController::zoomSpeed)
        .field("minZoom", &CameraController::minZoom)
        .field("maxZoom", &CameraController::maxZoom);
}
