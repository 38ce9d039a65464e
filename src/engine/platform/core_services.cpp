#include "engine/platform/core_services.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/application.h"
#include "engine/platform/host_bridge.h"
#include "engine/text/localization.h"
#include "engine/ui/cursor.h"
#include "engine/ui/event_system.h"

namespace engine {

// The immediate gui stays made on first use: made now it would see presses from before its first button
// and could report a click that, made later, it never sees.
void makeCoreServices(Engine& engine) {
    engine.service<Application>();
    engine.service<PlatformHosts>();
    engine.service<Input>();
    engine.service<EventSystem>();
    engine.service<Cursor>();
    engine.service<Localization>();
    engine.service<Physics2D>();
}

}  // namespace engine
