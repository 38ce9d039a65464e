#pragma once
// The app's answers to the ad SDK's questions on privacy and device data, for the day the game talks to
// that SDK itself instead of through the host: it allows nothing and tells nothing.
#include <optional>
#include <string>

struct TapAdLocation {
    double latitude = 0;
    double longitude = 0;
    double accuracy = 0;
};

class SdkControllerWrapper {
public:
    bool CanUseLocation() const { return false; }
    std::optional<TapAdLocation> GetTapAdLocation() const { return std::nullopt; }
    bool CanUsePhoneState() const { return false; }
    std::string GetDevImei() const { return ""; }
    bool CanUseWifiState() const { return false; }
    bool CanUseWriteExternal() const { return false; }
    std::optional<std::string> GetDevOaid() const { return std::nullopt; }
    bool Alist() const { return false; }
    bool CanUseAndroidId() const { return false; }
    std::optional<std::string> ProvideCustomer() const { return std::nullopt; }
};
