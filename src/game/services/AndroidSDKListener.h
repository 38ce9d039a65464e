#pragma once
// What the host calls back, on any thread. A message from another thread is posted to the main thread's
// dispatch context captured when the listener was made; one that comes on the main thread runs at once.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/base/dispatcher.h"
#include "engine/platform/host_bridge.h"

class AndroidSDKListener : public engine::HostListener, public std::enable_shared_from_this<AndroidSDKListener> {
public:
    using Callback = std::function<void(const std::string&)>;

    // Captures `mainThread` when made on its thread; made elsewhere, it has no context to switch back to.
    explicit AndroidSDKListener(engine::MainThreadDispatcher& mainThread);

    // Main thread, before the host may deliver. A name already present is refused (throws).
    void AddListener(const std::string& functionName, Callback callBack);

    void SendDataToGame(const std::string& funcName, const std::string& data) override;
    std::shared_ptr<void> getDataFromGame(const std::string& funcName, const std::string& data) override;

    // The game is going away: later messages are logged and dropped.
    void detach();

private:
    void DispatchToGame(const std::string& funcName, const std::string& data);

    std::map<std::string, Callback> m_dictCallbacks;
    std::mutex contextMutex_;  // the host's threads read the context while the game may detach it
    engine::MainThreadDispatcher* m_objMainContext = nullptr;
    bool detached_ = false;
};
