/*
 * Plays a login service from a settings object and two flags, initialised_ and loggedIn_. Each
 * request settles its result at once, then hands it to later(), which posts the callback to the
 * main thread's dispatcher. init must come before login, whereas currentAccount works without it.
 * A successful login writes the account file, the constructor reads it back and logout deletes it.
 */
#include "engine/platform/desktop_login.h"

#include <stdexcept>

#include "engine/platform/settings_file.h"
#include "engine/storage/text_file.h"

namespace engine {

// Names match exactly, case included, so "Success" gives nullopt and the settings reader keeps the
// default answer.
std::optional<LoginAnswer> loginAnswerFromName(std::string_view name) {
    if (name == "success") return LoginAnswer::Success;
    if (name == "no-account") return LoginAnswer::NoAccount;
    if (name == "cancel") return LoginAnswer::Cancel;
    if (name == "fail") return LoginAnswer::Fail;
    return std::nullopt;
}

// loggedIn_ is declared after settings_, and members initialise in declaration order, so it reads
// the settings already moved in.
DesktopLogin::DesktopLogin(MainThreadDispatcher& mainThread, DesktopLoginSettings settings,
                           std::filesystem::path rememberIn)
    : mainThread_(mainThread),
      settings_(std::move(settings)),
      rememberIn_(std::move(rememberIn)),
      loggedIn_(settings_.loggedInAtStart) {
    if (rememberIn_.empty() || !std::filesystem::exists(rememberIn_)) return;
    try {
        const nlohmann::json j = nlohmann::json::parse(readTextFile(rememberIn_));
        // A remembered account replaces the one from the settings. Both strings are read before
        // the assignment, so a missing key throws and leaves the settings' account whole.
        settings_.account = {j.at("unionId").get<std::string>(), j.at("name").get<std::string>()};
        loggedIn_ = true;
    } catch (const std::exception& e) {
        log().warn("desktop login: the remembered account {} is not readable ({}); nobody is logged in",
                   rememberIn_.string(), e.what());
    }
}

// A failed write is only logged: the login still counts for this run but is not there at the next
// start.
void DesktopLogin::remember(const LoginAccount& account) {
    if (rememberIn_.empty()) return;
    try {
        writeTextFileAtomic(rememberIn_, nlohmann::json{{"unionId", account.unionId}, {"name", account.name}}.dump());
    } catch (const std::exception& e) {
        log().warn("desktop login: cannot remember the account: {}", e.what());
    }
}

void DesktopLogin::logout() {
    loggedIn_ = false;
    std::error_code ec;
    // With the error code, a file that is already gone or cannot be removed does not throw. The
    // account stays in settings_, so a later login can return it again.
    if (!rememberIn_.empty()) std::filesystem::remove(rememberIn_, ec);
}

void DesktopLogin::init(const LoginOptions& options) {
    if (options.clientId.empty() || options.clientToken.empty())
        throw std::invalid_argument("login options need a client id and a client token");
    initialised_ = true;
}

void DesktopLogin::later(LoginResult result, Done done) {
    // The posted work owns the callback and the result and does not capture this, so it can still
    // run after the login object is gone. An empty callback is allowed.
    mainThread_.post([done = std::move(done), result = std::move(result)]() mutable {
        if (done) done(std::move(result));
    });
}

void DesktopLogin::login(const std::vector<std::string>& scopes, Done done) {
    LoginResult result;
    // A login before init is reported through the callback like other failures, not thrown.
    if (!initialised_) {
        result.kind = LoginResult::Kind::Failed;
        result.error = "the login service was not initialised";
        return later(std::move(result), std::move(done));
    }
    switch (settings_.answer) {
        case LoginAnswer::Success:
            // loggedIn() is true from here on, before the callback has run. The other answers
            // leave the login state and the remembered file as they were.
            loggedIn_ = true;
            remember(settings_.account);
            result.kind = LoginResult::Kind::Account;
            result.account = settings_.account;
            break;
        case LoginAnswer::NoAccount: result.kind = LoginResult::Kind::None; break;
        case LoginAnswer::Cancel: result.kind = LoginResult::Kind::Cancelled; break;
        case LoginAnswer::Fail:
            result.kind = LoginResult::Kind::Failed;
            result.error = "desktop stand-in: the login was refused (scopes:";
            // Scopes "a" and "b" make the text end in "(scopes: a b)".
            for (const auto& s : scopes) result.error += " " + s;
            result.error += ")";
            break;
    }
    return later(std::move(result), std::move(done));
}

void DesktopLogin::currentAccount(Done done) {
    // The answer is fixed now: a logout before the callback runs does not change it. When nobody
    // is logged in, the result keeps its default kind, None.
    LoginResult result;
    if (loggedIn_) {
        result.kind = LoginResult::Kind::Account;
        result.account = settings_.account;
    }
    return later(std::move(result), std::move(done));
}

// Keys left out keep their defaults: a file with only "answer": "cancel" still has the default
// account and starts logged out.
DesktopLoginSettings loadDesktopLoginSettings(const std::filesystem::path& file) {
    return readSettingsFile<DesktopLoginSettings>(file, "desktop login settings", [](const SettingsReader& r,
                                                                                    DesktopLoginSettings& s) {
        r.readAnswer(s.answer, loginAnswerFromName);
        r.read("unionId", s.account.unionId);
        r.read("name", s.account.name);
        r.read("loggedInAtStart", s.loggedInAtStart);
    });
}

}  // namespace engine
