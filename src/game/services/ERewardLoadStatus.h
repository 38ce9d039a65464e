#pragma once
// What the ad service tells a waiting screen, and the playback states of a shown ad.
#include <string_view>

// Refused: another ad is already loading to play, and this request was not taken.
enum class ERewardLoadStatus : int { Begin = 0, Complete = 1, Error = 2, Refused = 3 };

enum class ERewardInteractionStatus : int {
    SdkUninitialized = 0,
    AdClose = 1,
    VideoError = 2,
    SkippedVideo = 3,
    VideoComplete = 4,
};

constexpr std::string_view statusName(ERewardLoadStatus s) {
    switch (s) {
        case ERewardLoadStatus::Begin: return "Begin";
        case ERewardLoadStatus::Complete: return "Complete";
        case ERewardLoadStatus::Error: return "Error";
        case ERewardLoadStatus::Refused: return "Refused";
    }
    return "?";
}

constexpr std::string_view statusName(ERewardInteractionStatus s) {
    switch (s) {
        case ERewardInteractionStatus::SdkUninitialized: return "SdkUninitialized";
        case ERewardInteractionStatus::AdClose: return "AdClose";
        case ERewardInteractionStatus::VideoError: return "VideoError";
        case ERewardInteractionStatus::SkippedVideo: return "SkippedVideo";
        case ERewardInteractionStatus::VideoComplete: return "VideoComplete";
    }
    return "?";
}
