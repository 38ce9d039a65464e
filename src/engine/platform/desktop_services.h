#pragma once
// The desktop's stand-ins for the phone's outside services: the host activity (rewarded ads) and the
// login service, set up from "config/desktop-host.json" and "config/desktop-login.json" under the assets.
#include <memory>

#include "engine/platform/desktop_host.h"
#include "engine/platform/desktop_login.h"

namespace engine {

class Engine;

// Installs both into the engine's PlatformHosts; call before the first scene loads.
void installDesktopStandIns(Engine& engine);

// The stand-ins this engine runs, or empty when it runs others (or none).
std::shared_ptr<DesktopHost> desktopHost(Engine& engine);
std::shared_ptr<DesktopLogin> desktopLogin(Engine& engine);

}  // namespace engine
