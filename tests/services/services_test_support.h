#pragma once
// An engine with a scripted host activity in place of the phone's: it records every call the game makes and
// delivers the host's messages when a test says so.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/host_bridge.h"
#include "game/services/SdkManager.h"

class ScriptedHost : public engine::HostActivity {
public:
    explicit ScriptedHost(std::vector<std::string>& journal) : journal_(journal) {}

    void call(const std::string& method, const engine::HostArgument& argument) override {
        if (auto* l = std::get_if<std::shared_ptr<engine::HostListener>>(&argument)) {
            listener = *l;
            journal_.push_back(method);
            return;
        }
        if (failing) throw std::runtime_error("host refused " + method);
        journal_.push_back(method + " " + std::get<std::string>(argument));
    }
    std::string callWithResultString(const std::string& method, const engine::HostArgument& argument) override {
        call(method, argument);
        return "result";
    }
    // As the host would, on the calling thread.
    void deliver(const std::string& name, const std::string& data) { listener->SendDataToGame(name, data); }

    std::shared_ptr<engine::HostListener> listener;
    bool failing = false;

private:
    std::vector<std::string>& journal_;
};

class ServicesTest : public ::testing::Test {
protected:
    ServicesTest() {
        host = std::make_shared<ScriptedHost>(journal);
        eng.service<engine::PlatformHosts>().currentActivity = host;
    }
    SdkManager& sdk() { return SdkManager::Instance(eng); }
    // Advances the real-time clock (the headless clock is virtual), one frame.
    void after(double seconds) { eng.step(seconds); }
    SdkManager::LoadCallback loadJournal(const std::string& who) {
        return [this, who](ERewardLoadStatus s) { journal.push_back(who + " " + std::string(statusName(s))); };
    }
    std::function<void()> rewardJournal(const std::string& who) {
        return [this, who] { journal.push_back(who + " reward"); };
    }
    // What happened since the last take.
    std::vector<std::string> take() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;
    engine::Engine eng;
    std::shared_ptr<ScriptedHost> host;
};
