/*
 * Forwards named calls to the host activity and stops their exceptions here, so callers in the
 * game see either a result or nothing.
 */
#include "game/services/SDKForAndroid.h"

#include "engine/base/log.h"

SDKForAndroid::SDKForAndroid(std::shared_ptr<engine::HostActivity> activity, engine::MainThreadDispatcher& mainThread)
    : m_objJavaObject(std::move(activity)), m_objListener(std::make_shared<AndroidSDKListener>(mainThread)) {
    // Runs in the body because the listener must exist before it can be handed over; the cast
    // passes it as the host's own listener type.
    Call("SetSdkListener", std::static_pointer_cast<engine::HostListener>(m_objListener));
}

void SDKForAndroid::Call(const std::string& funcName, const engine::HostArgument& args) {
    if (!m_objJavaObject) return;
    try {
        m_objJavaObject->call(funcName, args);
    } catch (const std::exception& e) {
        engine::log().warn("{}", e.what());
    }
}

std::string SDKForAndroid::CallWithResultString(const std::string& funcName, const engine::HostArgument& args) {
    if (!m_objJavaObject) return {};
    try {
        return m_objJavaObject->callWithResultString(funcName, args);
    } catch (const std::exception& e) {
        engine::log().warn("{}", e.what());
        return {};
    }
}
