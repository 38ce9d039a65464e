#pragma once
// The one way the game reaches the platform services: rewarded ads through the host bridge, and account
// login. Made on first use and kept as long as the engine runs (a whole process in the game), so the
// callbacks of the last ad request survive scene changes. Everything here runs on the main thread.
//
// Callbacks are kept, not owned: a component that passes one should capture a weak reference to itself,
// since an answer may come after its scene was left.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/login_sdk.h"
#include "game/services/ERewardLoadStatus.h"
#include "game/services/SDKForAndroid.h"
#include "game/services/ServiceIdentifiers.h"

namespace engine {
class Engine;
}  // namespace engine

class SdkManager {
public:
    using LoadCallback = std::function<void(ERewardLoadStatus)>;
    using InteractionCallback = std::function<void(ERewardInteractionStatus)>;
    using Account = std::optional<engine::LoginAccount>;

    static constexpr int AD_LOAD_TIMEOUT_MS = 8888;

    // The engine's one SdkManager, made on first use.
    static SdkManager& Instance(engine::Engine& engine);

    explicit SdkManager(engine::Engine& engine);
    ~SdkManager();
    SdkManager(const SdkManager&) = delete;
    SdkManager& operator=(const SdkManager&) = delete;

    // --- rewarded ads
    void InitAd(std::function<void()> initedCallback);
    // An empty placement asks for the default one.
    void RequestRewardAd(LoadCallback onLoadRewardAd, const std::string& posId);
    // One reward per shown ad, to the request whose ad it was. While an ad loads to play, a second request
    // is refused: its load callback hears Refused and nothing else changes.
    void RequestAndPlayRewardAd(std::function<void()> onSuccess, LoadCallback onRequestAd,
                                InteractionCallback onStatusCallback, const std::string& rewardName);

    // --- login. Login and CheckLoginStatus never fail: a failure is logged and gives no account.
    // Throws when the login service refuses the options; a platform without one has nothing to set up.
    void InitLogin();
    std::shared_ptr<engine::Pending<Account>> Login();
    std::shared_ptr<engine::Pending<Account>> CheckLoginStatus();
    void Logout();
    void RequestPermission();

    // What a test or a debugging aid may read.
    bool adRequesting() const { return m_blAdRequesting; }
    bool loadedPlay() const { return m_blLoadedPlay; }
    int adRequestVersion() const { return m_intAdRequestVersion; }
    const std::string& lastLoadAdPosId() const { return m_strLastLoadAdPosId; }

private:
    void PlayRewardAd(const std::string& posId);
    // Starts the real-time wait; the check runs on the main thread when it ends, paused game or not.
    void WaitRewardAdLoadTimeout(int requestVersion);
    void OnRewardAdLoadTimeout(int requestVersion);
    void runDueTimeouts();
    void OnInitAdBack(const std::string& data);
    void OnLoadRewardAd(const std::string& data);
    void OnShowRewardAd(const std::string& data);
    void OnGetRewardAward(const std::string& data);
    const std::string& placementOr(const std::string& posId) const;

    engine::Engine& engine_;
    ServiceIdentifiers ids_;
    engine::LoginOptions coreOptions;
    std::shared_ptr<engine::LoginSdk> login_;
    bool m_blAdRequesting = false;
    bool m_blLoadedPlay = false;
    std::string m_strLastLoadAdPosId;
    std::function<void()> m_actionInitAdCallback;
    LoadCallback m_actionLoadRewardAd;
    InteractionCallback m_actionInteractionStatus;
    std::function<void()> m_actionRewardSuccess;  // of the request whose ad is still to be shown
    std::function<void()> shownAdReward_;         // of the ad on screen, until its reward comes
    std::unique_ptr<SDKForAndroid> m_objSdkForAndroid;
    int m_intAdRequestVersion = 0;

    struct Timeout {
        int version;
        double at;  // real seconds since start
    };
    std::vector<Timeout> timeouts_;
};
