/*
 * Keeps one render scale for the whole process, starting at 1. Not-a-number is refused before the
 * clamp, so such a value leaves the stored scale unchanged.
 */
#include "engine/render/render_settings.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/math.h"

namespace engine {
namespace {
float& scaleValue() {
    static float scale = 1;
    return scale;
}
}  // namespace

float RenderSettings::renderScale() { return scaleValue(); }

void RenderSettings::setRenderScale(float scale) {
    if (std::isnan(scale)) {
        log().warn("render scale {} refused: not a number; keeping {}", scale, scaleValue());
        return;
    }
    scaleValue() = clamp01(scale);
}

}  // namespace engine
