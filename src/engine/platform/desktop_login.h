#pragma once
// Stands in for the account-login SDK on the desktop: it logs in the account its settings name, or answers
// as they say (no account, a cancel, a failure). Every result arrives on the main thread in the next frame,
// as the real SDK's awaited results do. Like the real SDK it remembers the logged-in account between runs,
// in a small file (the account's id and name only).
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/base/dispatcher.h"
#include "engine/platform/login_sdk.h"

namespace engine {

enum class LoginAnswer { Success, NoAccount, Cancel, Fail };
std::optional<LoginAnswer> loginAnswerFromName(std::string_view name);

struct DesktopLoginSettings {
    LoginAnswer answer = LoginAnswer::Success;
    LoginAccount account{"desktop-player-0001", "Desktop Player"};
    bool loggedInAtStart = false;
};

class DesktopLogin : public LoginSdk {
public:
    // `rememberIn` empty: nothing is remembered between runs.
    DesktopLogin(MainThreadDispatcher& mainThread, DesktopLoginSettings settings = {},
                 std::filesystem::path rememberIn = {});

    void init(const LoginOptions& options) override;
    void login(const std::vector<std::string>& scopes, Done done) override;
    void currentAccount(Done done) override;
    void logout() override;

    void setAnswer(LoginAnswer answer) { settings_.answer = answer; }
    bool loggedIn() const { return loggedIn_; }
    bool initialised() const { return initialised_; }

private:
    void later(LoginResult result, Done done);

    void remember(const LoginAccount& account);

    MainThreadDispatcher& mainThread_;
    DesktopLoginSettings settings_;
    std::filesystem::path rememberIn_;
    bool loggedIn_;
    bool initialised_ = false;
};

// Reads the stand-in's settings from a JSON file; a missing or bad file logs why and keeps the defaults.
DesktopLoginSettings loadDesktopLoginSettings(const std::filesystem::path& file);

}  // namespace engine
