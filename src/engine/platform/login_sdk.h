#pragma once
// The account-login service of the platform: initialise with the app's options, log in with scopes, ask for
// the current account, log out. Results come later, always on the main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// An awaited result: set once on the main thread; a routine waits with waitUntil([&] { return p->done(); }).
template <class T>
class Pending {
public:
    bool done() const { return done_; }
    const T& value() const { return value_; }
    void resolve(T value) {
        value_ = std::move(value);
        done_ = true;
    }

private:
    bool done_ = false;
    T value_{};
};

struct LoginAccount {
    std::string unionId;
    std::string name;
};

// How a login call ended: an account, none, a cancel by the player, or a failure with its description.
struct LoginResult {
    enum class Kind { Account, None, Cancelled, Failed };
    Kind kind = Kind::None;
    std::optional<LoginAccount> account;
    std::string error;
};

enum class LoginRegion { MainlandChina, Global };

// The client token is a secret of the build: it goes to the service and nowhere else (no log, no file).
struct LoginOptions {
    std::string clientId;
    std::string clientToken;
    bool enableLog = false;
    LoginRegion region = LoginRegion::MainlandChina;
    std::string preferredLanguage = "zh_Hans";
};

class LoginSdk {
public:
    virtual ~LoginSdk() = default;
    // Throws std::exception when the options are refused.
    virtual void init(const LoginOptions& options) = 0;
    using Done = std::function<void(LoginResult)>;
    // `done` runs later, on the main thread.
    virtual void login(const std::vector<std::string>& scopes, Done done) = 0;
    virtual void currentAccount(Done done) = 0;
    virtual void logout() = 0;
};

}  // namespace engine
