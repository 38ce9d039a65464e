// The host may call back on any thread: every callback must still run on the main thread, in the frame
// loop, with nothing lost. These tests also run under ThreadSanitizer (the `tsan` preset).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/log_capture.h"
#include "engine/platform/desktop_host.h"
#include "game/services/AndroidSDKListener.h"
#include "game/services/SdkManager.h"

using ::testing::ElementsAre;

namespace {

// Together these give 8 * 250 = 2000 messages, the exact number the delivery check expects.
constexpr int kHostThreads = 8;
constexpr int kMessagesPerThread = 250;

// What the callback saw when it ran: the thread it ran on, the frame count at that moment and the
// payload.
struct Delivery {
    std::thread::id thread;
    uint64_t frame;
    std::string data;
};

class HostBridgeThreads : public ::testing::Test {
protected:
    // Built here on the test's main thread, because the thread that creates the listener decides
    // where its callbacks run. The member eng is declared before listener, so it already exists at
    // this point.
    HostBridgeThreads() : listener(std::make_shared<AndroidSDKListener>(eng.mainThread())) {
        listener->AddListener("Msg", [this](const std::string& d) {
            got.push_back({std::this_thread::get_id(), eng.time().frameCount, d});
        });
    }
    // Each host thread sends its messages numbered in order.
    std::vector<std::thread> startHostThreads() {
        // The caller must join every returned thread before the vector goes away, since destroying
        // a joinable std::thread ends the program. The payload is "thread:number", so thread 3
        // sends "3:0" up to "3:249".
        std::vector<std::thread> threads;
        for (int t = 0; t < kHostThreads; ++t)
            threads.emplace_back([this, t] {
                for (int i = 0; i < kMessagesPerThread; ++i)
                    listener->SendDataToGame("Msg", std::to_string(t) + ":" + std::to_string(i));
            });
        return threads;
    }
    void expectAllOnTheMainThreadInOrder() {
        // A fatal assertion leaves this helper but not the calling test, and it needs a void
        // return type. An exact count catches both lost and doubled messages.
        ASSERT_EQ(got.size(), static_cast<size_t>(kHostThreads * kMessagesPerThread));
        // Holds the number expected next from each host thread. A missing key starts at 0, which
        // is also the first number sent.
        std::map<int, int> next;
        for (const Delivery& d : got) {
            EXPECT_EQ(d.thread, mainThread);
            const auto colon = d.data.find(':');
            const int t = std::stoi(d.data.substr(0, colon));
            const int i = std::stoi(d.data.substr(colon + 1));
            // Order is checked within one host thread, not between threads: "0:0", "1:0", "0:1"
            // passes, while "0:1" before "0:0" fails.
            EXPECT_EQ(i, next[t]++) << "thread " << t << " out of order";
        }
    }

    engine::Engine eng;
    std::thread::id mainThread = std::this_thread::get_id();
    std::shared_ptr<AndroidSDKListener> listener;
    // Needs no lock as long as callbacks stay on the main thread. A callback on a host thread
    // would be a data race that ThreadSanitizer can report.
    std::vector<Delivery> got;  // main thread only
};

}  // namespace

TEST_F(HostBridgeThreads, MessagesFromEightHostThreadsRunOnTheMainThreadInTheNextFrame) {
    // Joining first means every message is already waiting when the single frame runs, so one step
    // has to deliver all 2000.
    for (auto& t : startHostThreads()) t.join();
    EXPECT_TRUE(got.empty()) << "nothing runs on a host thread or before the frame loop";
    eng.step(1.0 / 60);
    expectAllOnTheMainThreadInOrder();
    // The frame count is 0 before the first step, so deliveries made in that step carry 1.
    for (const Delivery& d : got) EXPECT_EQ(d.frame, 1u);
}

TEST_F(HostBridgeThreads, MessagesSentWhileFramesRunAreAllDeliveredInTheFrameLoop) {
    auto threads = startHostThreads();
    // Frames are counted, not timed: the loop ends once every message arrived, or fails after far too many.
    for (int frame = 0; frame < 1'000'000 && got.size() < size_t(kHostThreads * kMessagesPerThread); ++frame)
        eng.step(1.0 / 60);
    // Joined before any assertion can leave the test, so no running thread is destroyed and no
    // sender outlives the listener.
    for (auto& t : threads) t.join();
    // One more frame lets a surplus message show up, which the exact count would then reject.
    eng.step(1.0 / 60);
    expectAllOnTheMainThreadInOrder();
}

TEST_F(HostBridgeThreads, AMessageOnTheMainThreadRunsBeforeTheCallReturns) {
    listener->SendDataToGame("Msg", "now");
    ASSERT_EQ(got.size(), 1u);
    // No step has run, so a frame of 0 shows that the call itself ran the callback and did not
    // queue it.
    EXPECT_EQ(got[0].frame, 0u);
}

TEST_F(HostBridgeThreads, UnknownNamesAndQuestionsGetNothing) {
    listener->SendDataToGame("Nobody", "x");
    // The same unknown name from another thread takes the queued path, which is why a frame has to
    // run before the check.
    std::thread([&] { listener->SendDataToGame("Nobody", "y"); }).join();
    eng.step(1.0 / 60);
    EXPECT_TRUE(got.empty());
    // Questions are answered with null even for "Msg", a name that does have a listener.
    EXPECT_EQ(listener->getDataFromGame("Msg", "anything"), nullptr);
    EXPECT_THROW(listener->AddListener("Msg", nullptr), std::invalid_argument);
}

// The counterpart of the fixture's listener: creating it on another thread turns off the hand-over
// to the main thread, and the callback then runs inside SendDataToGame.
TEST_F(HostBridgeThreads, AListenerMadeOffTheMainThreadRunsCallbacksOnTheCallingThread) {
    std::shared_ptr<AndroidSDKListener> offMain;
    std::thread([&] { offMain = std::make_shared<AndroidSDKListener>(eng.mainThread()); }).join();
    // Starts as the id of no thread, so the final comparison also fails if the callback never ran.
    // The joins make the writes from the other threads visible here.
    std::thread::id ranOn;
    offMain->AddListener("Msg", [&](const std::string&) { ranOn = std::this_thread::get_id(); });
    std::thread::id sender;
    std::thread([&] {
        sender = std::this_thread::get_id();
        offMain->SendDataToGame("Msg", "");
    }).join();
    EXPECT_EQ(ranOn, sender);
}

TEST_F(HostBridgeThreads, ADetachedListenerDropsWhatIsStillOnItsWay) {
    // Joined before the detach, so the message is certainly queued and not still being sent when
    // the listener is cut off.
    std::thread([&] { listener->SendDataToGame("Msg", "late"); }).join();
    listener->detach();
    eng.step(1.0 / 60);
    EXPECT_TRUE(got.empty());
}

// --- the desktop host: its answers come from its own thread, in the same frame every run

namespace {

// Records what the host sends and on which thread; the host calls it on its own thread.
class SpyListener : public engine::HostListener {
public:
    // Runs on the host's thread while the test reads from its own, hence the lock around both the
    // list and the flag.
    void SendDataToGame(const std::string& name, const std::string& data) override {
        std::lock_guard lock(mutex_);
        messages_.push_back(name + " " + data);
        if (std::this_thread::get_id() == main_) onMainThread_ = true;
    }
    std::shared_ptr<void> getDataFromGame(const std::string&, const std::string&) override { return nullptr; }
    // Returns a copy taken under the lock, so the caller can walk it while the host goes on adding
    // messages.
    std::vector<std::string> messages() {
        std::lock_guard lock(mutex_);
        return messages_;
    }
    bool anyOnMainThread() {
        std::lock_guard lock(mutex_);
        return onMainThread_;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> messages_;
    bool onMainThread_ = false;
    // The spy must be constructed on the test's main thread, because that is the id later senders
    // are compared with.
    std::thread::id main_ = std::this_thread::get_id();
};

// The frame after which each message had arrived.
std::vector<std::pair<std::string, uint64_t>> hostTimeline(const std::vector<std::string>& calls) {
    engine::Engine eng;
    auto host = std::make_shared<engine::DesktopHost>();
    host->attach(eng);
    auto spy = std::make_shared<SpyListener>();
    // The cast passes the pointer as the interface type, not as the spy's own type.
    host->call("SetSdkListener", std::static_pointer_cast<engine::HostListener>(spy));
    // All calls are made before the first frame, so every later frame number is counted from the
    // same starting point.
    for (const std::string& c : calls) host->call(c, std::string("p"));
    std::vector<std::pair<std::string, uint64_t>> timeline;
    for (int i = 0; i < 60 * 10; ++i) {
        eng.step(1.0 / 60);
        const auto now = spy->messages();
        // The timeline's own size marks how many messages were already recorded, so only new ones
        // are added. Messages that arrive in the same step share its frame number.
        for (size_t k = timeline.size(); k < now.size(); ++k) timeline.emplace_back(now[k], eng.time().frameCount);
        // Takes the player's part: once the countdown has reached zero, the showing ad is closed.
        if (host->adShowing() && host->adSecondsLeft() == 0) host->closeAd();
    }
    EXPECT_FALSE(spy->anyOnMainThread());
    return timeline;
}

}  // namespace

TEST(DesktopHostThread, AnswersComeFromItsOwnThreadAtTheSameFramesEveryRun) {
    const auto first = hostTimeline({"InitAd", "LoadAd", "ShowAd"});
    std::vector<std::string> names;
    for (const auto& [m, frame] : first) names.push_back(m);
    // The order is that of arrival, not of the calls: the answer to ShowAd comes first although it
    // was called last. The trailing space in two entries is the spy's separator followed by empty
    // data.
    EXPECT_THAT(names, ElementsAre("ShowRewardAd ", "InitAdBack ", "LoadRewardAd complete", "GetRewardAward complete"));
    // Compares frame numbers as well as names, so an answer that moved by a single frame between
    // runs fails the test.
    EXPECT_EQ(hostTimeline({"InitAd", "LoadAd", "ShowAd"}), first);
}

TEST(DesktopHostThread, AResetAbandonsTheLoadAndAnUnknownMethodFails) {
    engine::Engine eng;
    auto host = std::make_shared<engine::DesktopHost>();
    host->attach(eng);
    auto spy = std::make_shared<SpyListener>();
    host->call("SetSdkListener", std::static_pointer_cast<engine::HostListener>(spy));
    host->call("LoadAd", std::string("p"));
    // Sent before any frame has run, so the load is dropped before it could answer. The 120 frames
    // that follow give two simulated seconds in which nothing may arrive.
    host->call("ResetRewardAd", std::string("p"));
    for (int i = 0; i < 120; ++i) eng.step(1.0 / 60);
    EXPECT_TRUE(spy->messages().empty());
    EXPECT_THROW(host->call("Dance", std::string()), std::invalid_argument);
    // A known method with an argument of the wrong type is refused with the same exception as an
    // unknown method.
    EXPECT_THROW(host->call("LoadAd", std::static_pointer_cast<engine::HostListener>(spy)), std::invalid_argument);
}

// The slow answer is late, not lost: it comes after the reset the game sends when it stops waiting.
TEST(DesktopHostThread, ASlowAnswerComesAfterTheResetOfTheGamesTimeOut) {
    engine::Engine eng;
    engine::DesktopHostSettings settings;
    settings.answer = engine::AdAnswer::Slow;
    auto host = std::make_shared<engine::DesktopHost>(settings);
    host->attach(eng);
    auto spy = std::make_shared<SpyListener>();
    host->call("SetSdkListener", std::static_pointer_cast<engine::HostListener>(spy));
    host->call("LoadAd", std::string("p"));
    // Converts milliseconds to frames at 60 per second. Multiplying first keeps the integer
    // division exact for short times: 50 ms gives 3 frames, while 50 / 1000 first would give 0.
    const int timeOutFrame = SdkManager::AD_LOAD_TIMEOUT_MS * 60 / 1000;
    for (int i = 0; i < timeOutFrame; ++i) eng.step(1.0 / 60);
    host->call("ResetRewardAd", std::string("p"));
    // Carries on from the same frame count up to 780, so the whole run lasts 13 simulated seconds,
    // wait included.
    for (int i = timeOutFrame; i < 60 * 13; ++i) eng.step(1.0 / 60);
    EXPECT_THAT(spy->messages(), ElementsAre("LoadRewardAd complete"));
}

namespace {

// One ad through SdkManager and the desktop host; what the game heard, and when.
std::vector<std::pair<std::string, uint64_t>> playOneAd(engine::AdAnswer answer) {
    engine::Engine eng;
    engine::DesktopHostSettings settings;
    settings.answer = answer;
    auto host = std::make_shared<engine::DesktopHost>(settings);
    host->attach(eng);
    eng.service<engine::PlatformHosts>().currentActivity = host;
    std::vector<std::pair<std::string, uint64_t>> heard;
    SdkManager::Instance(eng).RequestAndPlayRewardAd(
        [&] { heard.emplace_back("reward", eng.time().frameCount); },
        [&](ERewardLoadStatus s) { heard.emplace_back(statusName(s), eng.time().frameCount); }, nullptr, "");
    // Twenty simulated seconds, long enough to take in the game's time-out as well as the late
    // answer of the slow mode.
    for (int i = 0; i < 60 * 20; ++i) eng.step(1.0 / 60);
    return heard;
}

std::vector<std::string> namesOf(const std::vector<std::pair<std::string, uint64_t>>& timeline) {
    std::vector<std::string> names;
    for (const auto& [n, frame] : timeline) names.push_back(n);
    return names;
}

}  // namespace

struct DesktopAnswerCase {
    engine::AdAnswer answer;
    std::vector<std::string> heard;
};

class DesktopHostAnswers : public ::testing::TestWithParam<DesktopAnswerCase> {};

TEST_P(DesktopHostAnswers, TheGameHearsWhatTheStandInWasToldToAnswer) {
    const auto run = playOneAd(GetParam().answer);
    EXPECT_EQ(namesOf(run), GetParam().heard);
    // A second run on a new engine must give the same statuses at the same frames.
    EXPECT_EQ(playOneAd(GetParam().answer), run);
}

// To the game a refusal, silence and a slow answer look alike: Begin, then Error. A malformed
// answer gives a second Begin and neither Complete nor Error within the run.
INSTANTIATE_TEST_SUITE_P(
    Modes, DesktopHostAnswers,
    ::testing::Values(DesktopAnswerCase{engine::AdAnswer::Fill, {"Begin", "Complete", "reward"}},
                      DesktopAnswerCase{engine::AdAnswer::NoFill, {"Begin", "Error"}},
                      DesktopAnswerCase{engine::AdAnswer::Silent, {"Begin", "Error"}},
                      DesktopAnswerCase{engine::AdAnswer::Slow, {"Begin", "Error"}},
                      DesktopAnswerCase{engine::AdAnswer::Malformed, {"Begin", "Begin"}}));

// End to end: the game stops waiting, tells the player, and the answer that comes after shows no ad.
TEST(DesktopHostThread, TheGameIgnoresTheSlowAnswerThatComesAfterItsTimeOut) {
    testing_support::LogCapture log;
    // Searches the log as it stands at each call, so the same question can be asked before and
    // after the late answer.
    auto logged = [&](const std::string& part) { return log.text().find(part) != std::string::npos; };
    engine::Engine eng;
    engine::DesktopHostSettings settings;
    settings.answer = engine::AdAnswer::Slow;
    auto host = std::make_shared<engine::DesktopHost>(settings);
    host->attach(eng);
    eng.service<engine::PlatformHosts>().currentActivity = host;
    std::vector<std::string> heard;
    SdkManager& ads = SdkManager::Instance(eng);
    ads.RequestAndPlayRewardAd([&] { heard.push_back("reward"); },
                               [&](ERewardLoadStatus s) { heard.emplace_back(statusName(s)); }, nullptr, "");
    for (int i = 0; i < 60 * 10; ++i) eng.step(1.0 / 60);
    EXPECT_THAT(heard, ElementsAre("Begin", "Error"));
    // After 600 frames the game has given up but the answer is not in yet. The 240 frames below
    // take the run to 14 seconds, past its arrival.
    EXPECT_FALSE(logged("no load in flight"));
    for (int i = 0; i < 60 * 4; ++i) eng.step(1.0 / 60);
    EXPECT_TRUE(logged("no load in flight")) << "the slow answer never came";
    // Unchanged from the check above: the late answer adds no status and no reward, and leaves its
    // trace in the log alone.
    EXPECT_THAT(heard, ElementsAre("Begin", "Error"));
    EXPECT_FALSE(host->adShowing());
    EXPECT_FALSE(ads.adRequesting());
}
