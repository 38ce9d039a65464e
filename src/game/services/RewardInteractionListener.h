#pragma once
// Turns the ad SDK's rewarded-video events into the game's playback states and reward verdicts, for the day
// the game talks to that SDK itself instead of through the host.
#include <functional>
#include <string>

#include "game/services/ERewardLoadStatus.h"

// The SDK's rewarded-video ad, as its events name it; nothing of it is read here.
struct RewardVideoAd {};

class RewardInteractionListener {
public:
    RewardInteractionListener(std::function<void(ERewardInteractionStatus)> interaction,
                              std::function<void(bool)> rewardVerify)
        : m_actionInteraction(std::move(interaction)), m_actionRewardVerify(std::move(rewardVerify)) {}

    void OnAdShow(const RewardVideoAd&) {}
    void OnAdClose(const RewardVideoAd&) { report(ERewardInteractionStatus::AdClose); }
    void OnVideoComplete(const RewardVideoAd&) { report(ERewardInteractionStatus::VideoComplete); }
    void OnVideoError(const RewardVideoAd&) { report(ERewardInteractionStatus::VideoError); }
    void OnRewardVerify(const RewardVideoAd&, bool rewardVerify, int /*rewardAmount*/,
                        const std::string& /*rewardName*/, int /*code*/, const std::string& /*msg*/) {
        if (m_actionRewardVerify) m_actionRewardVerify(rewardVerify);
    }
    void OnSkippedVideo(const RewardVideoAd&) { report(ERewardInteractionStatus::SkippedVideo); }
    void OnAdClick(const RewardVideoAd&) {}
    void OnAdValidShow(const RewardVideoAd&) {}

private:
    void report(ERewardInteractionStatus status) {
        if (m_actionInteraction) m_actionInteraction(status);
    }
    std::function<void(ERewardInteractionStatus)> m_actionInteraction;
    std::function<void(bool)> m_actionRewardVerify;
};
