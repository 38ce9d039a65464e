#pragma once
// The title menu's login button: at start it checks whether an account is already logged in, offers the
// button when none is, and shows a login's outcome in a small tips panel in the active language, which it
// follows while the tip shows.
#include <string>

#include "engine/core/component.h"
#include "engine/base/handle.h"
#include "engine/core/object.h"
#include "engine/text/localization.h"
#include "engine/base/routine.h"
#include "engine/ui/text.h"

class LoginTap : public engine::LocaleFollower {
public:
    engine::Ref<engine::GameObject> loginTap;
    engine::Ref<engine::GameObject> tipsUI;
    std::string loginTextSuccess_CN = "登录成功";
    std::string loginTextSuccess_EN = "Login successful";
    std::string loginTextSuccess_JP = "ログイン成功";
    std::string loginTextSuccess_TC = "登入成功";
    std::string loginTextFailed_CN = "登录失败";
    std::string loginTextFailed_EN = "Login failed";
    std::string loginTextFailed_JP = "ログイン失敗";
    std::string loginTextFailed_TC = "登入失敗";

    void CheckLoginState();
    void TapLoginBN();
    // The language changed: the shown outcome is written again in it.
    void refresh() override;

    // Logged in during this run; shared by every LoginTap and never saved.
    static bool loggedIn() { return isLogin; }
    // A new run of the program starts logged out (tests run many in one process).
    static void forgetLoginForNewRun() { isLogin = false; }

protected:
    void onStart() override;
    void onShow() override;
    void onHide() override;

private:
    enum class Outcome { None, Success, Failed };
    void ChangeText(int languageID);
    engine::Routine checkLoginState();
    engine::Routine tapLogin();
    void showTips(Outcome outcome);

    engine::Ref<engine::Text> tipTextUI;
    Outcome shown_ = Outcome::None;
    static inline bool isLogin = false;
    std::string loginTextSuccess = "登录成功";
    std::string loginTextFailed = "登录失败";
};
