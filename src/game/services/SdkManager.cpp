/*
 * Runs the rewarded-ad cycle and the login calls on top of the host bridge. A request sets the
 * requesting flag, asks the host to load and starts a time-out; the host's answer or the time-out,
 * whichever is first, ends the load. A completed load that was asked to play moves its reward
 * callback from the waiting slot to the shown slot, and the host's reward message then spends it.
 * Host answers arrive through the listener registered in the constructor, and time-outs are
 * checked in the frame's service phase.
 */
#include "game/services/SdkManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "engine/base/log.h"
#include "game/state/DataSaveManager.h"

namespace {
// A platform without a login service: nobody is logged in, and nobody can log in.
class NoLoginService : public engine::LoginSdk {
public:
    void init(const engine::LoginOptions&) override {}
    void login(const std::vector<std::string>&, Done done) override {
        // Answers within the call itself, so a Login on such a platform is already resolved, with
        // no account, when it returns.
        done({engine::LoginResult::Kind::Failed, std::nullopt, "no login service on this platform"});
    }
    void currentAccount(Done done) override { done({}); }
    void logout() override {}
};

// A save manager waking on a scene starts the services: ads first (with no callback), then the login SDK.
[[maybe_unused]] const bool startedBySaveManagers = [] {
    DataSaveManager::startPlatformServices = [](engine::Engine& engine) {
        SdkManager& services = SdkManager::Instance(engine);
        services.InitAd(nullptr);
        services.InitLogin();
    };
    return true;
}();
}  // namespace

SdkManager& SdkManager::Instance(engine::Engine& engine) { return engine.service<SdkManager>(); }

SdkManager::SdkManager(engine::Engine& engine) : engine_(engine) {
    engine::PlatformHosts& hosts = engine.service<engine::PlatformHosts>();
    // A run without outside services (most tests) has no use for the identifiers, nor for their log lines.
    if (hosts.currentActivity || hosts.loginSdk) ids_ = ServiceIdentifiers::load();
    coreOptions.clientId = ids_.clientId;
    coreOptions.clientToken = ids_.clientToken;
    coreOptions.enableLog = false;
    coreOptions.region = engine::LoginRegion::MainlandChina;
    coreOptions.preferredLanguage = "zh_Hans";

    login_ = hosts.loginSdk ? hosts.loginSdk : std::make_shared<NoLoginService>();
    m_objSdkForAndroid = std::make_unique<SDKForAndroid>(hosts.currentActivity, engine.mainThread());
    AndroidSDKListener& listener = m_objSdkForAndroid->Listener();
    // These names are the messages the host sends, so each must match its spelling exactly.
    listener.AddListener("InitAdBack", [this](const std::string& d) { OnInitAdBack(d); });
    listener.AddListener("LoadRewardAd", [this](const std::string& d) { OnLoadRewardAd(d); });
    listener.AddListener("ShowRewardAd", [this](const std::string& d) { OnShowRewardAd(d); });
    listener.AddListener("GetRewardAward", [this](const std::string& d) { OnGetRewardAward(d); });

    // After the frame's routines, like an awaited delay that resumes there.
    engine.addFrameWork(engine::FramePhase::Services, [this](engine::Engine&) { runDueTimeouts(); },
                        engine::PhaseOrder::ServiceTimeouts);
}

// The handlers hold a bare pointer to this manager, while the listener is shared with the host and
// may outlive it; detaching comes before the members are destroyed.
SdkManager::~SdkManager() { m_objSdkForAndroid->Listener().detach(); }

const std::string& SdkManager::placementOr(const std::string& posId) const {
    return posId.empty() ? ids_.adDefaultRewardPosId : posId;
}

// ------------------------------------------------------------------ ads

void SdkManager::InitAd(std::function<void()> initedCallback) {
    m_actionInitAdCallback = std::move(initedCallback);
    m_objSdkForAndroid->Call("InitAd", ids_.adMediaId);
}

void SdkManager::RequestRewardAd(LoadCallback onLoadRewardAd, const std::string& posId) {
    m_actionLoadRewardAd = std::move(onLoadRewardAd);
    m_blAdRequesting = true;
    // Every new load gets a fresh number, and the end of a load raises it too, so a time-out left
    // over from an earlier load can't match a later one.
    const int version = ++m_intAdRequestVersion;
    if (m_actionLoadRewardAd) m_actionLoadRewardAd(ERewardLoadStatus::Begin);
    // Kept for the whole load: the play call, the reset and the time-out's log line all use this
    // placement.
    m_strLastLoadAdPosId = placementOr(posId);
    m_objSdkForAndroid->Call("LoadAd", m_strLastLoadAdPosId);
    WaitRewardAdLoadTimeout(version);
}

void SdkManager::RequestAndPlayRewardAd(std::function<void()> onSuccess, LoadCallback onRequestAd,
                                        InteractionCallback onStatusCallback, const std::string& rewardName) {
    // Both flags together mean that another request's reward is waiting for this load. A load
    // without the play flag came from RequestRewardAd and can still be turned into one that plays.
    if (m_blAdRequesting && m_blLoadedPlay) {
        // Taking it over would hand the loading ad's reward to this request.
        engine::log().info("reward ad: a request while another ad loads to play; refused");
        if (onRequestAd) onRequestAd(ERewardLoadStatus::Refused);
        return;
    }
    m_blLoadedPlay = true;
    m_actionRewardSuccess = std::move(onSuccess);
    m_actionInteractionStatus = std::move(onStatusCallback);
    // With no load in flight a new one starts; the play flag and the reward are already set, so
    // even a quick answer finds them.
    if (!m_blAdRequesting) {
        RequestRewardAd(std::move(onRequestAd), rewardName);
        return;
    }
    // The load in flight keeps its placement, version and time-out, and now plays when it completes.
    m_actionLoadRewardAd = std::move(onRequestAd);
    if (m_actionLoadRewardAd) m_actionLoadRewardAd(ERewardLoadStatus::Begin);
}

void SdkManager::WaitRewardAdLoadTimeout(int requestVersion) {
    // The constant is in milliseconds and the clock in seconds: a load begun at 10.0 falls due at
    // 18.888.
    timeouts_.push_back({requestVersion, engine_.time().realtimeSinceStartup + AD_LOAD_TIMEOUT_MS / 1000.0});
}

void SdkManager::runDueTimeouts() {
    const double now = engine_.time().realtimeSinceStartup + 1e-9;
    // Due versions are collected first and handled after the erase, because a handler's callback
    // may request another ad and so add to timeouts_ while it is being walked.
    std::vector<int> due;
    std::erase_if(timeouts_, [&](const Timeout& t) {
        if (t.at > now) return false;
        due.push_back(t.version);
        return true;
    });
    for (int version : due) {
        // Caught one by one, so a callback that throws doesn't cost the remaining time-outs their
        // turn.
        try {
            OnRewardAdLoadTimeout(version);
        } catch (const std::exception& e) {
            engine::log().error("reward ad time-out failed: {}", e.what());
        }
    }
}

void SdkManager::OnRewardAdLoadTimeout(int requestVersion) {
    // Example: load 1 is answered, which raises the version to 2, and the next load is 3. When the
    // time-out of load 1 falls due it carries 1, differs from 3 and does nothing.
    if (!m_blAdRequesting || m_intAdRequestVersion != requestVersion) return;
    engine::log().warn("Reward ad load timeout. posId: {}", m_strLastLoadAdPosId);
    m_objSdkForAndroid->Call("ResetRewardAd", m_strLastLoadAdPosId);
    m_blAdRequesting = false;
    m_blLoadedPlay = false;
    m_actionRewardSuccess = nullptr;  // no ad, no reward
    ++m_intAdRequestVersion;
    // Called last, with the flags already cleared, so the callback may start a new request at once
    // without being refused.
    if (m_actionLoadRewardAd) m_actionLoadRewardAd(ERewardLoadStatus::Error);
}

void SdkManager::OnLoadRewardAd(const std::string& data) {
    if (!m_blAdRequesting) {
        engine::log().info("reward ad: a load answer \"{}\" came with no load in flight (after its time-out?); ignored",
                           data);
        return;
    }
    // Ends the load before anything else runs; the raised version also disarms its pending
    // time-out.
    m_blAdRequesting = false;
    ++m_intAdRequestVersion;
    ERewardLoadStatus status = ERewardLoadStatus::Begin;
    if (data == "error") {
        m_blLoadedPlay = false;
        m_actionRewardSuccess = nullptr;
        status = ERewardLoadStatus::Error;
    } else if (data == "complete") {
        // Playing comes before the Complete callback: the reward has then left the waiting slot,
        // and a new request made by that callback can't replace it.
        if (m_blLoadedPlay) PlayRewardAd(m_strLastLoadAdPosId);
        status = ERewardLoadStatus::Complete;
    }
    if (m_actionLoadRewardAd) m_actionLoadRewardAd(status);
}

void SdkManager::PlayRewardAd(const std::string& posId) {
    m_blLoadedPlay = false;
    // Takes the reward out of the waiting slot, so the next request can fill that slot while this
    // ad is still on screen.
    shownAdReward_ = std::exchange(m_actionRewardSuccess, nullptr);
    m_objSdkForAndroid->Call("ShowAd", placementOr(posId));
}

void SdkManager::OnShowRewardAd(const std::string&) {
    if (m_actionInteractionStatus) m_actionInteractionStatus(ERewardInteractionStatus::SdkUninitialized);
}

void SdkManager::OnGetRewardAward(const std::string& data) {
    if (data != "complete") return;
    if (!shownAdReward_) {
        engine::log().warn("reward ad: a reward with no ad shown for it (a repeated message?); ignored");
        return;
    }
    // The slot is emptied before the reward runs, so a repeated message finds nothing to pay out,
    // even if the reward callback throws.
    std::exchange(shownAdReward_, nullptr)();
}

void SdkManager::OnInitAdBack(const std::string&) {
    if (m_actionInitAdCallback) m_actionInitAdCallback();
}

// ------------------------------------------------------------------ login

void SdkManager::InitLogin() { login_->init(coreOptions); }

// The callback shares ownership of the pending result, so the answer has somewhere to go even if
// the caller has dropped its copy.
std::shared_ptr<engine::Pending<SdkManager::Account>> SdkManager::Login() {
    auto result = std::make_shared<engine::Pending<Account>>();
    const std::vector<std::string> scopes{"public_profile"};
    login_->login(scopes, [result](engine::LoginResult r) {
        using Kind = engine::LoginResult::Kind;
        switch (r.kind) {
            case Kind::Account:
                engine::log().info("login success");
                engine::log().info("登录成功，当前用户 ID：{} 名称:{}", r.account->unionId, r.account->name);
                result->resolve(r.account);
                return;
            case Kind::None: engine::log().info("login failed"); break;
            case Kind::Cancelled: engine::log().info("用户取消登录"); break;
            case Kind::Failed: engine::log().info("登录失败，出现异常：{}", r.error); break;
        }
        // Reached by the three kinds without an account, so a waiting caller is released in those
        // cases too.
        result->resolve(std::nullopt);
    });
    return result;
}

std::shared_ptr<engine::Pending<SdkManager::Account>> SdkManager::CheckLoginStatus() {
    auto result = std::make_shared<engine::Pending<Account>>();
    login_->currentAccount([result](engine::LoginResult r) {
        // Kind None is left out of the log: having nobody logged in is an ordinary answer to this
        // question.
        if (r.kind == engine::LoginResult::Kind::Failed || r.kind == engine::LoginResult::Kind::Cancelled)
            engine::log().info("获取用户信息失败 {}", r.error);
        result->resolve(r.kind == engine::LoginResult::Kind::Account ? r.account : std::nullopt);
    });
    return result;
}

void SdkManager::Logout() { login_->logout(); }

void SdkManager::RequestPermission() { m_objSdkForAndroid->Call("RequestPermission", std::string()); }
