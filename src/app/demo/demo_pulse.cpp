/*
 * Starts a single eased scale tween on its own object and keeps no record of its progress.
 */
#include "app/demo/demo_pulse.h"

#include "engine/core/registry.h"
#include "engine/core/object_tweens.h"

namespace app {

void DemoPulse::onStart() { engine::tweenScale(gameObject(), to, duration).setEase(engine::Ease::OutSine); }

}  // namespace app

using app::DemoPulse;

ENGINE_REGISTER(DemoPulse) { type.field("to", &DemoPulse::to).field("duration", &DemoPulse::duration); }
