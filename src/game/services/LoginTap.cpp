/*
 * Finds out whether an account is logged in, lets the player log in by a tap, and shows the
 * outcome in the tips panel. The start check and the tap each run as a task that waits for the
 * SDK's answer, then set the button, the tip and the isLogin flag together. That flag is shared by
 * all instances, so a later title menu in the same run skips the check. showTips remembers the
 * outcome so that refresh can write it again after a language change.
 */
#include "game/services/LoginTap.h"

#include "engine/core/registry.h"
#include "engine/base/log.h"
#include "game/services/SdkManager.h"
#include "engine/core/engine.h"
#include "game/state/TextVariant.h"

void LoginTap::onStart() {
    if (tipsUI) tipTextUI = engine::Ref<engine::Text>(tipsUI->getComponentInChildren<engine::Text>(true));
    CheckLoginState();
}

// Language changes are followed from show to hide; a tip opened later takes the current language
// in showTips anyway.
void LoginTap::onShow() { engine().service<engine::Localization>().track(*this); }
void LoginTap::onHide() { engine().service<engine::Localization>().untrack(*this); }

void LoginTap::refresh() {
    // Nothing is rewritten before a first outcome or while the panel is out of sight, so a
    // language change does not bring a closed tip back.
    if (shown_ != Outcome::None && tipsUI && tipsUI->activeInHierarchy()) showTips(shown_);
}

void LoginTap::ChangeText(int languageID) {
    copyTextVariant(languageID, loginTextSuccess, loginTextSuccess_CN, loginTextSuccess_EN, loginTextSuccess_JP,
                    loginTextSuccess_TC);
    copyTextVariant(languageID, loginTextFailed, loginTextFailed_CN, loginTextFailed_EN, loginTextFailed_JP,
                    loginTextFailed_TC);
}

// Awaited work that outlives hiding, like the SDK's own answers; it ends quietly if this object is destroyed.
void LoginTap::CheckLoginState() { startTask(checkLoginState()); }
void LoginTap::TapLoginBN() { startTask(tapLogin()); }

// The text is taken in the language of the moment, which the title may have changed since the start.
void LoginTap::showTips(Outcome outcome) {
    ChangeText(engine().service<engine::Localization>().selectedIndex());
    shown_ = outcome;
    if (tipsUI) tipsUI->setActive(true);
    if (tipTextUI) tipTextUI->setText(outcome == Outcome::Success ? loginTextSuccess : loginTextFailed);
}

// The wait holds a plain pointer: g++ 12 can destroy a co_await temporary's captures twice, and the routine's
// own `account` keeps the answer alive anyway.
engine::Routine LoginTap::checkLoginState() {
    // Already logged in during this run: no query, no second success tip, and the button object
    // stays as it is.
    if (isLogin) co_return;
    engine::log().info("ExecuteLoginFlow");
    auto account = SdkManager::Instance(engine()).CheckLoginStatus();
    co_await engine::waitUntil([answer = account.get()] { return answer->done(); });
    if (account->value()) {
        if (loginTap) loginTap->setActive(false);
        showTips(Outcome::Success);
        isLogin = true;
    } else {
        // A check that finds no account offers the button without a failure tip, since the player
        // has not tried anything yet; that tip belongs to tapLogin.
        if (loginTap) loginTap->setActive(true);
        isLogin = false;
    }
}

engine::Routine LoginTap::tapLogin() {
    SdkManager& services = SdkManager::Instance(engine());
    auto account = services.Login();
    co_await engine::waitUntil([answer = account.get()] { return answer->done(); });
    if (account->value()) {
        showTips(Outcome::Success);
        if (loginTap) loginTap->setActive(false);
        isLogin = true;
        // Permission is requested after a login by tap, not when the start check finds an account.
        services.RequestPermission();
    } else {
        showTips(Outcome::Failed);
        isLogin = false;
    }
}

// The texts per language are registered, while the pair in use is left out because ChangeText
// fills it from them.
ENGINE_REGISTER(LoginTap) {
    type.field("loginTap", &LoginTap::loginTap)
        .field("tipsUI", &LoginTap::tipsUI)
        .field("loginTextSuccess_CN", &LoginTap::loginTextSuccess_CN)
        .field("loginTextSuccess_EN", &LoginTap::loginTextSuccess_EN)
        .field("loginTextSuccess_JP", &LoginTap::loginTextSuccess_JP)
        .field("loginTextSuccess_TC", &LoginTap::loginTextSuccess_TC)
        .field("loginTextFailed_CN", &LoginTap::loginTextFailed_CN)
        .field("loginTextFailed_EN", &LoginTap::loginTextFailed_EN)
        .field("loginTextFailed_JP", &LoginTap::loginTextFailed_JP)
        .field("loginTextFailed_TC", &LoginTap::loginTextFailed_TC)
        .method("CheckLoginState", &LoginTap::CheckLoginState)
        .method("TapLoginBN", &LoginTap::TapLoginBN);
}
