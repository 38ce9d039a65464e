/*
 * Turns ad calls into queued messages with a due time, which a worker thread sends to the listener
 * once the clock reaches them. The frame loop moves that clock through advanceClock, which also
 * grants the ad's reward and blocks until the worker has nothing due left. mutex_ guards the state
 * both threads share (queue, listener, now_ and the flags), while ad_ and mainNow_ belong to the
 * main thread.
 */
#include "engine/platform/desktop_host.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/base/log.h"
#include "engine/platform/ad_stand_in_view.h"
#include "engine/platform/settings_file.h"

namespace engine {

std::optional<AdAnswer> adAnswerFromName(std::string_view name) {
    if (name == "fill") return AdAnswer::Fill;
    if (name == "no-fill") return AdAnswer::NoFill;
    if (name == "silent") return AdAnswer::Silent;
    if (name == "slow") return AdAnswer::Slow;
    if (name == "malformed") return AdAnswer::Malformed;
    return std::nullopt;
}

// worker_ is the last member declared, so the mutex, queue and flags that run() uses exist before
// the thread starts.
DesktopHost::DesktopHost(DesktopHostSettings settings) : settings_(settings), worker_([this] { run(); }) {}

DesktopHost::~DesktopHost() {
    {
        // stop_ changes under the mutex so that the worker cannot miss it between testing the flag
        // and starting to wait. Messages still queued are dropped; one already being delivered
        // finishes before the join returns.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void DesktopHost::call(const std::string& method, const HostArgument& argument) {
    if (method == "SetSdkListener") {
        auto* listener = std::get_if<std::shared_ptr<HostListener>>(&argument);
        if (!listener) throw std::invalid_argument("SetSdkListener takes the listener");
        std::lock_guard lock(mutex_);
        listener_ = *listener;
        return;
    }
    const auto* text = std::get_if<std::string>(&argument);
    if (!text) throw std::invalid_argument(method + " takes a string");
    if (method == "InitAd") {
        schedule(settings_.initSeconds, "InitAdBack", "");
    } else if (method == "LoadAd") {
        switch (settings_.answer) {
            case AdAnswer::Fill: schedule(settings_.loadSeconds, "LoadRewardAd", "complete"); break;
            case AdAnswer::NoFill: schedule(settings_.loadSeconds, "LoadRewardAd", "error"); break;
            case AdAnswer::Silent: break;
            // The final true marks the answer as outliving a reset: with the default 12 seconds, a
            // load asked for at 3.0 answers at 15.0 even if ResetRewardAd came in between.
            case AdAnswer::Slow: schedule(settings_.slowLoadSeconds, "LoadRewardAd", "complete", true); break;
            case AdAnswer::Malformed: schedule(settings_.loadSeconds, "LoadRewardAd", "loaded?"); break;
        }
    } else if (method == "ShowAd") {
        ad_ = ShownAd{mainNow_ + settings_.adSeconds};
        // Before attach there is no engine to show the ad in, yet its time still runs and earns
        // the reward.
        if (engine_) AdStandInView::open(*engine_, weak_from_this());
        schedule(0, "ShowRewardAd", "");
    } else if (method == "ResetRewardAd") {
        // The abandoned load answers nothing any more, unless it is the slow one, whose answer is late.
        std::lock_guard lock(mutex_);
        // Only queued answers can be withdrawn; one the worker has already taken out still
        // arrives.
        std::erase_if(queue_, [](const Message& m) { return m.name == "LoadRewardAd" && !m.outlivesReset; });
    } else if (method == "RequestPermission") {
        log().info("desktop host: permission request (nothing to ask on a desktop)");
    } else {
        throw std::invalid_argument("the desktop host has no method " + method);
    }
}

std::string DesktopHost::callWithResultString(const std::string& method, const HostArgument& argument) {
    call(method, argument);
    return {};
}

void DesktopHost::schedule(double delay, std::string name, std::string data, bool outlivesReset) {
    {
        std::lock_guard lock(mutex_);
        // A negative delay counts as zero. The due time starts from mainNow_, which the mutex does
        // not guard, so scheduling belongs to the main thread.
        queue_.push_back({mainNow_ + std::max(0.0, delay), std::move(name), std::move(data), outlivesReset});
    }
    wake_.notify_all();
}

void DesktopHost::send(std::string name, std::string data) { schedule(0, std::move(name), std::move(data)); }

void DesktopHost::advanceClock(double now) {
    mainNow_ = now;
    // An ad shown at 10.0 for 5 seconds is rewarded at the first hand-over at or after 15.0; one
    // closed earlier earns nothing, since ad_ is empty by then. This runs before the lock below
    // because schedule takes the same mutex, and the reward, due at `now`, is covered by the wait.
    if (ad_ && !ad_->rewarded && now >= ad_->endsAt) {
        ad_->rewarded = true;
        schedule(0, "GetRewardAward", "complete");
    }
    std::unique_lock lock(mutex_);
    now_ = now;
    wake_.notify_all();
    settled_.wait(lock, [this] {
        return !delivering_ && std::none_of(queue_.begin(), queue_.end(), [this](const Message& m) {
            return m.due <= now_;
        });
    });
}

void DesktopHost::run() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        // Takes the first due message in scheduling order, not the earliest due. If messages due
        // at 1.0 and 0.3 were queued in that order and the clock jumps from 0 to 1.2, the one due
        // at 1.0 goes first.
        auto due = std::find_if(queue_.begin(), queue_.end(), [this](const Message& m) { return m.due <= now_; });
        if (due == queue_.end()) {
            settled_.notify_all();
            // Needs no predicate: after any wake-up, spurious ones included, the loop tests stop_
            // and the queue again.
            wake_.wait(lock);
            continue;
        }
        Message message = std::move(*due);
        queue_.erase(due);
        std::shared_ptr<HostListener> listener = listener_;
        // The message has left the queue but is not sent yet; without this flag advanceClock could
        // return in the middle of a delivery.
        delivering_ = true;
        // Delivery runs unlocked, as a listener calling a host method that takes mutex_ would
        // otherwise deadlock.
        lock.unlock();
        if (listener) listener->SendDataToGame(message.name, message.data);
        lock.lock();
        delivering_ = false;
    }
    settled_.notify_all();
}

int DesktopHost::adSecondsLeft() const {
    if (!ad_ || ad_->rewarded) return 0;
    // Rounds up and never goes below 1 before the reward: with the end at 15.0, 10.2 gives 5 and
    // 14.9 gives 1.
    return std::max(1, static_cast<int>(std::ceil(ad_->endsAt - mainNow_)));
}

void DesktopHost::closeAd() { ad_.reset(); }

void DesktopHost::attach(Engine& engine) {
    engine_ = &engine;
    // The frame work holds the host weakly, so it does not keep it alive and does nothing once it
    // is gone. The host must already be owned by a shared_ptr here, or the weak pointer is empty
    // and the clock never moves.
    std::weak_ptr<DesktopHost> weak = weak_from_this();
    engine.addFrameWork(
        FramePhase::Services,
        [weak](Engine& e) {
            if (auto host = weak.lock()) host->advanceClock(e.time().realtimeSinceStartup);
        },
        PhaseOrder::HostClock);
}

DesktopHostSettings loadDesktopHostSettings(const std::filesystem::path& file) {
    return readSettingsFile<DesktopHostSettings>(file, "desktop host settings", [](const nlohmann::json& j,
                                                                                  DesktopHostSettings& s) {
        s.answer = answerSetting(j, s.answer, adAnswerFromName);
        s.initSeconds = j.value("initSeconds", s.initSeconds);
        s.loadSeconds = j.value("loadSeconds", s.loadSeconds);
        s.slowLoadSeconds = j.value("slowLoadSeconds", s.slowLoadSeconds);
        s.adSeconds = j.value("adSeconds", s.adSeconds);
    });
}

}  // namespace engine
