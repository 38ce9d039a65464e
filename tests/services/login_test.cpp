// Account login through SdkManager and the desktop login stand-in, and the title's login button.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/content_flow_support.h"
#include "engine/physics/log_capture.h"
#include "engine/platform/desktop_login.h"
#include "engine/platform/desktop_services.h"
#include "engine/storage/text_file.h"
#include "engine/ui/text.h"
#include "game/services/LoginTap.h"
#include "game/services/SdkManager.h"
#include "game/services/ServiceIdentifiers.h"
#include "game/state/DataSaveManager.h"
#include "services/services_test_support.h"
#include "support/temp_dir.h"

namespace {

struct LoginCase {
    engine::LoginAnswer answer;
    bool account;
    std::string logged;
};

class SdkLogin : public ::testing::TestWithParam<LoginCase> {
protected:
    SdkLogin() {
        login = std::make_shared<engine::DesktopLogin>(eng.mainThread());
        eng.service<engine::PlatformHosts>().loginSdk = login;
    }
    // Runs frames until the result is in, ten at most, because results are delivered by the frame
    // loop. A result that is already there costs no frame.
    SdkManager::Account await(const std::shared_ptr<engine::Pending<SdkManager::Account>>& p) {
        for (int i = 0; i < 10 && !p->done(); ++i) eng.step(1.0 / 60);
        EXPECT_TRUE(p->done());
        return p->value();
    }
    engine::Engine eng;
    std::shared_ptr<engine::DesktopLogin> login;
};

}  // namespace

TEST_P(SdkLogin, LoginGivesTheAccountOrNothingAndLogsWhichWithoutSecrets) {
    // Capturing starts before the login is initialised, so the check for the client token covers
    // that step as well.
    testing_support::LogCapture log;
    SdkManager& sdk = SdkManager::Instance(eng);
    sdk.InitLogin();
    // Set before Login is called, so the scripted answer applies to this attempt.
    login->setAnswer(GetParam().answer);
    const auto account = await(sdk.Login());
    // Refusal, cancellation and a missing account all come back as an empty optional. The caller
    // cannot tell them apart; the log line can.
    EXPECT_EQ(account.has_value(), GetParam().account);
    EXPECT_NE(log.text().find(GetParam().logged), std::string::npos) << log.text();
    if (account) {
        EXPECT_EQ(account->unionId, "desktop-player-0001");
    }
    EXPECT_EQ(log.text().find(ServiceIdentifiers::load().clientToken), std::string::npos);
}

// The success row expects two log lines in a row, joined by a newline, so nothing may be logged
// between them.
INSTANTIATE_TEST_SUITE_P(
    Answers, SdkLogin,
    ::testing::Values(
        LoginCase{engine::LoginAnswer::Success, true,
                  "login success\n登录成功，当前用户 ID：desktop-player-0001 名称:Desktop Player"},
        LoginCase{engine::LoginAnswer::NoAccount, false, "login failed"},
        LoginCase{engine::LoginAnswer::Cancel, false, "用户取消登录"},
        LoginCase{engine::LoginAnswer::Fail, false, "登录失败，出现异常：desktop stand-in: the login was refused"}));

// Follows one session through the SDK: no account, then the one just logged in, then none again
// right after Logout. It uses the fixture without a parameter, so GetParam is off limits.
TEST_F(SdkLogin, TheCurrentAccountFollowsLoginAndLogout) {
    SdkManager& sdk = SdkManager::Instance(eng);
    sdk.InitLogin();
    EXPECT_FALSE(await(sdk.CheckLoginStatus()));
    EXPECT_TRUE(await(sdk.Login()));
    EXPECT_EQ(await(sdk.CheckLoginStatus())->name, "Desktop Player");
    sdk.Logout();
    EXPECT_FALSE(await(sdk.CheckLoginStatus()));
}

TEST_F(SdkLogin, ResultsArriveOnTheFrameLoopNotDuringTheCall) {
    SdkManager& sdk = SdkManager::Instance(eng);
    sdk.InitLogin();
    const auto pending = sdk.Login();
    EXPECT_FALSE(pending->done());
    eng.step(1.0 / 60);
    EXPECT_TRUE(pending->done());
}

TEST_F(SdkLogin, ALoginBeforeInitialisingFailsAndEmptyOptionsAreRefused) {
    SdkManager& sdk = SdkManager::Instance(eng);
    // InitLogin is left out on purpose here. The login still completes, with no account, and does
    // not leave the caller waiting.
    EXPECT_FALSE(await(sdk.Login()));
    // Empty options are rejected with an exception at initialisation, unlike a login made too
    // early, which ends as an ordinary failed result.
    EXPECT_THROW(login->init(engine::LoginOptions{}), std::invalid_argument);
}

// --- the title's login button, on the real title scene

namespace {

class TitleLogin : public ContentFlowTest {
protected:
    TitleLogin() {
        // The logged-in mark belongs to the class, not to an engine, so it outlives a test. It is
        // cleared before and after each one to keep the tests independent of their order.
        LoginTap::forgetLoginForNewRun();
        engine::installDesktopStandIns(eng);
    }
    ~TitleLogin() override { LoginTap::forgetLoginForNewRun(); }
    // Loading scene 0 again rebuilds the title. The three frames let its components start and a
    // pending login check finish.
    void openTitle() {
        eng.loadSceneNow(0);
        play("frames 3\n");
    }
    std::string tips() const { return obj("Canvas/Login/Tips").getComponent<engine::Text>()->text(); }
    // Needs an opened title, because it goes through DataSaveManager::instance. Saving makes the
    // choice outlast the next scene load, where the title reads it back.
    void setLanguage(int id) {
        DataSaveManager::instance->stageData.languageID = id;
        DataSaveManager::instance->SaveData();
    }
};

}  // namespace

TEST_F(TitleLogin, ALoginFromTheButtonHidesItShowsSuccessAndAsksForPermission) {
    openTitle();
    EXPECT_TRUE(shown("Canvas/Login/Button"));
    // Starts after the title is open, so the permission request found below comes from the click
    // and not from the scene's start.
    testing_support::LogCapture log;
    click("Canvas/Login/Button");
    play("frames 3\n");
    EXPECT_FALSE(shown("Canvas/Login/Button"));
    EXPECT_EQ(tips(), "登录成功");
    EXPECT_TRUE(LoginTap::loggedIn());
    EXPECT_NE(log.text().find("permission request"), std::string::npos);

    // Back on the title in the same run: nothing is checked or changed.
    openTitle();
    // The scene comes back with its button shown and its tip empty, although loggedIn was true:
    // the rebuilt title leaves both as the scene has them.
    EXPECT_TRUE(shown("Canvas/Login/Button"));
    EXPECT_EQ(tips(), "");
}

// The tip is written in the language of the moment and follows a switch made while it shows.
TEST_F(TitleLogin, TheSuccessTipFollowsALanguageChosenOnTheTitle) {
    openTitle();
    click("Canvas/Languages/JP");
    click("Canvas/Login/Button");
    play("frames 3\n");
    EXPECT_EQ(tips(), "ログイン成功");
    // No new login happens between the two checks, so the tip itself has to react to the language
    // button.
    click("Canvas/Languages/EN");
    EXPECT_EQ(tips(), "Login successful");
}

struct FailedLoginCase {
    std::string answer;
    int language;
    std::string text;
};

class TitleLoginFailure : public TitleLogin, public ::testing::WithParamInterface<FailedLoginCase> {};

TEST_P(TitleLoginFailure, ShowsTheFailureTextInTheSavedLanguageAndKeepsTheButton) {
    // Opened twice: the first load provides the save manager that setLanguage needs, and the
    // second makes the title start with the saved language.
    openTitle();
    setLanguage(GetParam().language);
    openTitle();
    play("login answer " + GetParam().answer + "\n");
    click("Canvas/Login/Button");
    play("frames 3\n");
    EXPECT_TRUE(shown("Canvas/Login/Button"));
    EXPECT_EQ(tips(), GetParam().text);
    EXPECT_FALSE(LoginTap::loggedIn());
}

// The last row uses language 7, which has no text of its own, and expects the same text as
// language 0.
INSTANTIATE_TEST_SUITE_P(Languages, TitleLoginFailure,
                         ::testing::Values(FailedLoginCase{"cancel", 0, "登录失败"},
                                           FailedLoginCase{"fail", 1, "Login failed"},
                                           FailedLoginCase{"no-account", 2, "ログイン失敗"},
                                           FailedLoginCase{"fail", 3, "登入失敗"},
                                           FailedLoginCase{"fail", 7, "登录失败"}));

TEST_F(TitleLogin, TheSuccessTextFollowsTheLanguageAndNoSecretReachesTheSaveFile) {
    openTitle();
    setLanguage(1);
    openTitle();
    click("Canvas/Login/Button");
    play("frames 3\n");
    EXPECT_EQ(tips(), "Login successful");
    const ServiceIdentifiers ids = ServiceIdentifiers::load();
    const std::string saved = engine::readTextFile(dir_ / "ThereIsNoSaveFileHere.json");
    EXPECT_EQ(saved.find(ids.clientToken), std::string::npos);
    EXPECT_EQ(saved.find(ids.clientId), std::string::npos);
    // The account's id is checked as well as the two client values, since a successful login is
    // what brings it into the game.
    EXPECT_EQ(saved.find("desktop-player-0001"), std::string::npos);
}

// Uses no fixture because the account must be logged in before the scene loads. It therefore sets
// the asset root, host and data folder itself, and undoes the shared state at the end.
TEST(TitleLoginAtStart, AnAccountAlreadyLoggedInHidesTheButtonAtStart) {
    LoginTap::forgetLoginForNewRun();
    engine::Assets::setRoot(LOOKOUT_ASSET_DIR);
    engine::Engine eng;
    engine::DesktopLoginSettings settings;
    settings.loggedInAtStart = true;
    eng.service<engine::PlatformHosts>().loginSdk =
        std::make_shared<engine::DesktopLogin>(eng.mainThread(), settings);
    std::vector<std::string> hostCalls;
    eng.service<engine::PlatformHosts>().currentActivity = std::make_shared<ScriptedHost>(hostCalls);
    const auto dir = testing_support::makeTempDir("lookout-login-at-start");
    // Set before the scene loads, so the save goes to a temporary folder.
    engine::setDataFolder(dir);
    eng.loadSceneNow(0);
    for (int i = 0; i < 3; ++i) eng.step(1.0 / 60);
    EXPECT_FALSE(eng.find("Canvas/Login/Button")->activeInHierarchy());
    EXPECT_EQ(eng.find("Canvas/Login/Tips")->getComponent<engine::Text>()->text(), "登录成功");
    EXPECT_TRUE(LoginTap::loggedIn());
    // The ad side is still initialised when the login is skipped, so hiding the button does not
    // cut the start-up short.
    EXPECT_THAT(hostCalls, ::testing::Contains(::testing::StartsWith("InitAd")));
    EXPECT_THAT(hostCalls, ::testing::Not(::testing::Contains(::testing::StartsWith("RequestPermission"))))
        << "only a login from the button asks for the permission";
    LoginTap::forgetLoginForNewRun();
    engine::setDataFolder({});
    std::filesystem::remove_all(dir);
}

TEST(DesktopLoginMemory, TheLoggedInAccountIsRememberedBetweenRunsUntilLogout) {
    const auto dir = testing_support::makeTempDir("lookout-login-memory");
    const auto file = dir / "account.json";
    auto currentAccountOf = [&](engine::DesktopLogin& login, engine::Engine& eng) {
        std::optional<engine::LoginAccount> got;
        // The callback writes to a local variable by reference, so the frame below must run before
        // the function returns. An empty result means no account.
        login.currentAccount([&](engine::LoginResult r) { got = r.account; });
        eng.step(1.0 / 60);
        return got;
    };
    {
        // This engine and login end with the block, so the next block can know the account only
        // from the file.
        engine::Engine eng;
        engine::DesktopLogin login(eng.mainThread(), {}, file);
        login.init({"id", "token"});
        EXPECT_FALSE(currentAccountOf(login, eng));
        // Passing no callback is allowed: the login still completes in the next frame and is
        // written to the file.
        login.login({"public_profile"}, nullptr);
        eng.step(1.0 / 60);
    }
    const std::string kept = engine::readTextFile(file);
    EXPECT_NE(kept.find("desktop-player-0001"), std::string::npos);
    // The token passed to init was the word "token", so the file may contain that word nowhere,
    // not even as a key.
    EXPECT_EQ(kept.find("token"), std::string::npos);
    {
        engine::Engine eng;
        engine::DesktopLogin login(eng.mainThread(), {}, file);
        // Asked without init or login in this run, so the answer has to come from what was read
        // back.
        const auto account = currentAccountOf(login, eng);
        ASSERT_TRUE(account);
        EXPECT_EQ(account->name, "Desktop Player");
        login.logout();
        EXPECT_FALSE(currentAccountOf(login, eng));
    }
    // Logging out removes the file itself, so a third run would start without an account.
    EXPECT_FALSE(std::filesystem::exists(file));
    std::filesystem::remove_all(dir);
}
