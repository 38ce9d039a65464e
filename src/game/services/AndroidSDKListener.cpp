/*
 * Receives the host's messages and runs the callback registered under each message's name.
 * SendDataToGame decides under contextMutex_ whether to drop, post or run a message, and both
 * remaining routes end in DispatchToGame. The callback map is read without that lock, which is why
 * registration has to be finished before messages arrive.
 */
#include "game/services/AndroidSDKListener.h"

#include <stdexcept>

#include "engine/base/log.h"

AndroidSDKListener::AndroidSDKListener(engine::MainThreadDispatcher& mainThread) {
    if (mainThread.isMainThread()) {
        m_objMainContext = &mainThread;
    } else {
        engine::log().warn(
            "AndroidSDKListener was not made on the main thread: its callbacks cannot be switched back to it");
    }
}

void AndroidSDKListener::AddListener(const std::string& functionName, Callback callBack) {
    if (!m_dictCallbacks.emplace(functionName, std::move(callBack)).second)
        throw std::invalid_argument("AndroidSDKListener: a callback for " + functionName + " is already registered");
}

void AndroidSDKListener::SendDataToGame(const std::string& funcName, const std::string& data) {
    engine::log().info("SendDataToGame : {} {}", funcName, data);
    {
        std::lock_guard lock(contextMutex_);
        if (detached_) return;
        if (m_objMainContext && !m_objMainContext->isMainThread()) {
            // The shared pointer keeps the listener alive until the posted task runs, so the
            // listener must be owned by a shared_ptr. detached_ is tested again because detach may
            // come between posting and running.
            m_objMainContext->post([self = shared_from_this(), funcName, data] {
                if (!self->detached_) self->DispatchToGame(funcName, data);
            });
            return;
        }
    }
    // Runs after the lock is released: contextMutex_ is not recursive, and a callback may itself
    // call detach or send another message.
    DispatchToGame(funcName, data);
}

std::shared_ptr<void> AndroidSDKListener::getDataFromGame(const std::string& funcName, const std::string& data) {
    engine::log().info("getDataFromGame : {} {}", funcName, data);
    return nullptr;
}

void AndroidSDKListener::DispatchToGame(const std::string& funcName, const std::string& data) {
    auto it = m_dictCallbacks.find(funcName);
    // An unknown name or an empty callback drops the message without a log line.
    if (it == m_dictCallbacks.end() || !it->second) return;
    // A fault in one callback ends that message only; the frame loop that runs it goes on.
    try {
        it->second(data);
    } catch (const std::exception& e) {
        engine::log().error("host message {} failed: {}", funcName, e.what());
    }
}

void AndroidSDKListener::detach() {
    std::lock_guard lock(contextMutex_);
    detached_ = true;
    m_objMainContext = nullptr;
}
