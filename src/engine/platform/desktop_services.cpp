#include "engine/platform/desktop_services.h"

#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/base/log.h"
#include "engine/storage/data_folder.h"

namespace engine {

void installDesktopStandIns(Engine& engine) {
    PlatformHosts& hosts = engine.service<PlatformHosts>();
    // Made as a shared_ptr before attach, which takes a weak pointer to the host.
    auto host = std::make_shared<DesktopHost>(loadDesktopHostSettings(Assets::fullPath("config/desktop-host.json")));
    host->attach(engine);
    hosts.currentActivity = host;
    std::filesystem::path remember;
    // Without a data folder the path stays empty, and the login then works but remembers nothing
    // between runs.
    try {
        remember = dataFolder() / "desktop-login-account.json";
    } catch (const std::exception& e) {
        log().warn("desktop login: no data folder to remember the account in: {}", e.what());
    }
    hosts.loginSdk = std::make_shared<DesktopLogin>(
        engine.mainThread(), loadDesktopLoginSettings(Assets::fullPath("config/desktop-login.json")), remember);
}

std::shared_ptr<DesktopHost> desktopHost(Engine& engine) {
    return std::dynamic_pointer_cast<DesktopHost>(engine.service<PlatformHosts>().currentActivity);
}

std::shared_ptr<DesktopLogin> desktopLogin(Engine& engine) {
    return std::dynamic_pointer_cast<DesktopLogin>(engine.service<PlatformHosts>().loginSdk);
}

}  // namespace engine
