#include "app/script_driver.h"
#include "engine/platform/desktop_services.h"

namespace app {

namespace {
const char* const kNoHost = "this run has no desktop host stand-in";
}

std::string ScriptDriver::exec(const script::HostAnswer& c) {
    auto host = engine::desktopHost(runner_.engine());
    if (!host) return kNoHost;
    host->setAnswer(c.answer);
    return {};
}

std::string ScriptDriver::exec(const script::HostCloseAd&) {
    auto host = engine::desktopHost(runner_.engine());
    if (!host) return kNoHost;
    // Closing an ad that is not up counts as a script error, so a script has to get the ad showing
    // first.
    if (!host->adShowing()) return "no ad is showing";
    host->closeAd();
    return {};
}

std::string ScriptDriver::exec(const script::HostSend& c) {
    auto host = engine::desktopHost(runner_.engine());
    if (!host) return kNoHost;
    host->send(c.name, c.data);
    return {};
}

std::string ScriptDriver::exec(const script::LoginAnswer& c) {
    auto login = engine::desktopLogin(runner_.engine());
    if (!login) return "this run has no desktop login stand-in";
    login->setAnswer(c.answer);
    return {};
}

}  // namespace app
