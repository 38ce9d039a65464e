#pragma once
// The outside host that carries services the game cannot reach itself (rewarded ads, a permission request).
// The game calls host methods by name with one argument; the host answers through a listener, on any thread
// it likes. On a phone that host is the app's activity; on the desktop a stand-in plays its part.
#include <memory>
#include <string>
#include <variant>

namespace engine {

class Engine;

// What the host calls back. Both methods may be called on any thread.
class HostListener {
public:
    virtual ~HostListener() = default;
    virtual void SendDataToGame(const std::string& name, const std::string& data) = 0;
    // The host asks the game for an object; empty means nothing to give.
    virtual std::shared_ptr<void> getDataFromGame(const std::string& name, const std::string& data) = 0;
};

// A host method takes one argument: a string, or the listener (for "SetSdkListener").
using HostArgument = std::variant<std::string, std::shared_ptr<HostListener>>;

class HostActivity {
public:
    virtual ~HostActivity() = default;
    // Throws std::exception when the host has no such method or the method fails.
    virtual void call(const std::string& method, const HostArgument& argument) = 0;
    virtual std::string callWithResultString(const std::string& method, const HostArgument& argument) = 0;
};

class LoginSdk;

// The hosts this run has: what the app installs before the first scene, or nothing (no ads, no login).
// A service of the engine.
class PlatformHosts {
public:
    explicit PlatformHosts(Engine&) {}
    // The host activity as the platform publishes it; empty when there is none.
    std::shared_ptr<HostActivity> currentActivity;
    std::shared_ptr<LoginSdk> loginSdk;
};

}  // namespace engine
