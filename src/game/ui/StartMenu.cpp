/*
 * Applies the saved language and render scale at start, switches language on request and opens the
 * other panels. Quit and CleanData do not act themselves: ask puts their action on the asset
 * reference doubleCheck and shows the question in the confirm dialog, where a yes runs it. The
 * questions come from quitGameInfo and cleanDataInfo, which DoubleCheckLanguage refreshes, so it
 * has to run whenever the language changes.
 */
#include "game/ui/StartMenu.h"

#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/render/render_settings.h"
#include "engine/text/locale_list.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "game/play/UIFXManager.h"
#include "game/state/TextVariant.h"
#include "game/ui/BasePanel.h"
#include "game/ui/UIManager.h"

namespace {

void click() {
    if (UIFXManager::instance) UIFXManager::instance->Play_FX_Click00();
}

// Null means that there is no UIManager or that OpenPanel returned no panel. ask depends on this
// to know whether the dialog is its own.
BasePanel* open(const std::string& name) {
    return UIManager::Instance ? UIManager::Instance->OpenPanel(name) : nullptr;
}

}  // namespace

void StartMenu::onStart() {
    DataSaveManager* save = DataSaveManager::instance.get();
    if (!save) {
        engine::log().error("StartMenu: no save-file manager; the saved language and render scale are not applied");
        return;
    }
    const int language = save->stageData.languageID;
    engine().service<engine::Localization>().selectLocale(language);
    engine::RenderSettings::setRenderScale(save->stageData.renderScale);
    // Done before the toggle lookup, so the question texts are filled even when the saved language
    // has no toggle.
    DoubleCheckLanguage(language);
    if (language >= 0 && static_cast<size_t>(language) < currentLanguage.size()) {
        // This is the notifying call, unlike setIsOnWithoutNotify in the settings panel, so
        // handlers bound to the toggle run during the start as well.
        if (engine::Toggle* toggle = currentLanguage[static_cast<size_t>(language)].get()) toggle->setIsOn(true);
    } else {
        engine::log().warn("StartMenu: saved language {} has no toggle; the title keeps its first language", language);
    }
    showLogoOf(language);
}

void StartMenu::showLogoOf(int ID) {
    const engine::Locale* locale = engine::localeAt(ID);
    // An unknown language leaves both logos as they are.
    if (!locale) return;
    // A code such as "zh-Hans" gives true; "en" and "ja" give false, so Japanese gets the English
    // logo.
    const bool chinese = locale->code.starts_with("zh");  // both Chinese scripts show the Chinese logo
    if (logo_cn) logo_cn->setActive(chinese);
    if (logo_en) logo_en->setActive(!chinese);
}

void StartMenu::DoubleCheckLanguage(int ID) {
    // The first text is the one CleanData passes to ask, the second the one Quit passes, so a
    // dialog opened later asks in the language set here.
    copyTextVariant(ID, cleanDataInfo, cleanDataInfoCN, cleanDataInfoEN, cleanDataInfoJP, cleanDataInfoTC);
    copyTextVariant(ID, quitGameInfo, quitGameInfoCN, quitGameInfoEN, quitGameInfoJP, quitGameInfoTC);
}

void StartMenu::ChangeLanguage(int ID) {
    click();
    engine().service<engine::Localization>().selectLocale(ID);
    DataSaveManager* save = DataSaveManager::instance.get();
    // Without a save-file manager the language still changes on screen, but the choice is not
    // stored.
    if (save) save->stageData.languageID = ID;
    DoubleCheckLanguage(ID);
    showLogoOf(ID);
    if (save) save->SaveData();
}

void StartMenu::StartGame() {
    open(UIManager::UIChooseStageMenu);
    click();
}

void StartMenu::Setting() {
    open(UIManager::UISetting);
    click();
}

void StartMenu::About() {
    open(UIManager::UIAbout);
    click();
}

// Opens the confirm dialog, then adds the action to the asset and writes the question into the
// dialog. The action is kept for later and does not run here.
void StartMenu::ask(std::function<void()> action, const std::string& question) {
    // Opened before the listener is added: if no panel comes back, the action must not join one
    // that is already waiting, or a single yes would run both.
    BasePanel* dialog = open(UIManager::UIPassDoubleCheck);
    click();
    // Already open (or not to be opened): a yes there answers the question it shows, so nothing joins it.
    if (!dialog) {
        engine::log().warn("StartMenu: the confirm dialog is already open; this press asks nothing");
        return;
    }
    try {
        // The action is moved into the listener list, so `action` must not be used after this
        // line.
        if (CallbackAO* pending = doubleCheck.get()) pending->OnCallEvent.AddListener(std::move(action));
    } catch (const std::exception& e) {
        // The failure is logged and the method goes on, so the dialog still gets its question
        // text.
        engine::log().error("StartMenu: the confirm dialog's action asset is not readable: {}", e.what());
    }
    if (auto* label = dialog->gameObject().getComponentInChildren<engine::Text>())
        label->setText(question);
    else
        engine::log().warn("StartMenu: the confirm dialog has no text label for its question");
}

void StartMenu::Quit() {
    // The answer comes later, when this menu may be gone, so the action holds a Ref and tests it
    // instead of capturing a bare pointer.
    ask([menu = engine::Ref<StartMenu>(this)] {
            if (menu) menu->engine().service<engine::Application>().quit();
        },
        quitGameInfo);
}

void StartMenu::CleanData() {
    // Copies the manager's handle instead of using this menu, so cleaning works without the menu.
    // The handle is tested when the action runs, not when the question is asked.
    ask([save = DataSaveManager::instance] {
            if (save)
                save->CleanData();
            else
                engine::log().error("StartMenu: the save-file manager is gone; nothing was cleaned");
        },
        cleanDataInfo);
}

ENGINE_REGISTER(StartMenu) {
    type.field("doubleCheck", &StartMenu::doubleCheck)
        .field("currentLanguage", &StartMenu::currentLanguage)
        .field("logo_cn", &StartMenu::logo_cn)
        .field("logo_en", &StartMenu::logo_en)
        .field("cleanDataInfo", &StartMenu::cleanDataInfo)
        .field("quitGameInfo", &StartMenu::quitGameInfo)
        .field("cleanDataInfoCN", &StartMenu::cleanDataInfoCN)
        .field("cleanDataInfoEN", &StartMenu::cleanDataInfoEN)
        .field("cleanDataInfoJP", &StartMenu::cleanDataInfoJP)
        .field("cleanDataInfoTC", &StartMenu::cleanDataInfoTC)
        .field("quitGameInfoCN", &StartMenu::quitGameInfoCN)
        .field("quitGameInfoEN", &StartMenu::quitGameInfoEN)
        .field("quitGameInfoJP", &StartMenu::quitGameInfoJP)
        .field("quitGameInfoTC", &StartMenu::quitGameInfoTC)
        .method("StartGame", &StartMenu::StartGame)
        .method("Setting", &StartMenu::Setting)
        .method("About", &StartMenu::About)
        .method("Quit", &StartMenu::Quit)
        .method("CleanData", &StartMenu::CleanData)
        .method("ChangeLanguage", &StartMenu::ChangeLanguage)
        .method("DoubleCheckLanguage", &StartMenu::DoubleCheckLanguage);
}
