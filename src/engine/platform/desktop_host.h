#pragma once
// Stands in for the phone's host activity on the desktop: it answers the ad calls from a thread of its own
// after delays, with the same messages a real host sends, and shows a "rewarded video" as a full-screen
// stand-in with a countdown and a close button (AdStandInView).
//
// Its delays run on the engine's real-time clock (virtual in the headless backend), which the frame loop
// hands over once a frame; that hand-over waits until every message due by then is sent, so a headless run
// sees each answer in the same frame every time, while the answers still come from another thread.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/platform/host_bridge.h"

namespace engine {

enum class AdAnswer {
    Fill,       // loads, then shows when asked
    NoFill,     // answers "error"
    Silent,     // never answers
    Slow,       // answers "complete", but later than the game waits: after its reset too
    Malformed,  // answers with data that is neither "complete" nor "error"
};
std::optional<AdAnswer> adAnswerFromName(std::string_view name);

struct DesktopHostSettings {
    AdAnswer answer = AdAnswer::Fill;
    double initSeconds = 0.3;
    double loadSeconds = 1.0;
    double slowLoadSeconds = 12.0;
    double adSeconds = 5.0;  // how long the shown ad runs before its reward
};

class DesktopHost : public HostActivity, public std::enable_shared_from_this<DesktopHost> {
public:
    explicit DesktopHost(DesktopHostSettings settings = {});
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    void call(const std::string& method, const HostArgument& argument) override;
    std::string callWithResultString(const std::string& method, const HostArgument& argument) override;

    // Main thread. Moves the host's clock on and returns once every message due by `now` was sent.
    void advanceClock(double now);
    // Runs the clock from the engine's frame loop and shows the ads in that engine's interface.
    void attach(Engine& engine);

    void setAnswer(AdAnswer answer) { settings_.answer = answer; }
    const DesktopHostSettings& settings() const { return settings_; }
    // Sends a message to the game from the host's thread at the next clock hand-over.
    void send(std::string name, std::string data);

    bool adShowing() const { return ad_.has_value(); }
    // Whole seconds left before the shown ad earns its reward; 0 once earned.
    int adSecondsLeft() const;
    void closeAd();

private:
    struct Message {
        double due;
        std::string name;
        std::string data;
        bool outlivesReset = false;  // a late answer comes whatever the game gave up on meanwhile
    };
    struct ShownAd {
        double endsAt;
        bool rewarded = false;
    };
    void schedule(double delay, std::string name, std::string data, bool outlivesReset = false);
    void run();

    DesktopHostSettings settings_;
    Engine* engine_ = nullptr;   // where shown ads appear; none before attach
    std::optional<ShownAd> ad_;  // main thread only
    double mainNow_ = 0;         // main thread's copy of the clock

    std::mutex mutex_;
    std::condition_variable wake_;     // the worker: new clock or new message
    std::condition_variable settled_;  // the main thread: nothing due is left
    std::deque<Message> queue_;        // in order of scheduling
    std::shared_ptr<HostListener> listener_;
    double now_ = 0;
    bool delivering_ = false;
    bool stop_ = false;
    std::thread worker_;
};

// Reads the stand-in's settings from a JSON file; a missing or bad file logs why and keeps the defaults.
DesktopHostSettings loadDesktopHostSettings(const std::filesystem::path& file);

}  // namespace engine
