#include "game/ui/ShowFps.h"

#include <cmath>
#include <string>

#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

void ShowFps::onStart() { fpsText = engine::Ref<engine::Text>(getComponent<engine::Text>()); }

int ShowFps::roundedRate(float smoothedFrameTime) {
    const float rate = 1.0f / smoothedFrameTime;
    return static_cast<int>(std::nearbyint(rate));  // the default rounding mode: ties to even
}

void ShowFps::onStep() {
    smoothedFrameTime_ += (engine().time().unscaledDeltaTime - smoothedFrameTime_) * 0.1f;
    if (smoothedFrameTime_ <= 0) return;  // no time has passed yet: no rate to show
    if (engine::Text* text = fpsText.get()) text->setText("FPS: " + std::to_string(roundedRate(smoothedFrameTime_)));
}

ENGINE_REGISTER(ShowFps) {}
