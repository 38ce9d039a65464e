#pragma once
// Calls methods of the host activity by name, each with one argument, and owns the listener the host calls
// back. Without a host activity every call does nothing.
#include <memory>
#include <string>

#include "engine/base/dispatcher.h"
#include "engine/platform/host_bridge.h"
#include "game/services/AndroidSDKListener.h"

class SDKForAndroid {
public:
    // Reads the host activity once and hands it the listener ("SetSdkListener").
    SDKForAndroid(std::shared_ptr<engine::HostActivity> activity, engine::MainThreadDispatcher& mainThread);

    // A failing host call is logged as a warning and goes no further.
    void Call(const std::string& funcName, const engine::HostArgument& args);
    // The method's text, or empty without a host or after a failure.
    std::string CallWithResultString(const std::string& funcName, const engine::HostArgument& args);

    AndroidSDKListener& Listener() { return *m_objListener; }

private:
    std::shared_ptr<engine::HostActivity> m_objJavaObject;
    std::shared_ptr<AndroidSDKListener> m_objListener;
};
