#pragma once
// The title menu: opens stage choice, settings and About, asks through the confirm dialog before quitting or
// cleaning the progress, and switches the interface language. At start it applies the saved language and
// render scale.
#include <string>
#include <vector>

#include "engine/base/asset_ref.h"
#include "engine/core/component.h"
#include "engine/base/handle.h"
#include "engine/core/object.h"
#include "engine/ui/toggle.h"
#include "game/ui/CallbackAO.h"

class StartMenu : public engine::Component {
public:
    engine::AssetRef<CallbackAO> doubleCheck;
    std::vector<engine::Ref<engine::Toggle>> currentLanguage;  // entry i: language i
    engine::Ref<engine::GameObject> logo_cn;                   // Simplified and Traditional Chinese
    engine::Ref<engine::GameObject> logo_en;                   // English and Japanese
    std::string cleanDataInfo;
    std::string quitGameInfo;
    std::string cleanDataInfoCN, cleanDataInfoEN, cleanDataInfoJP, cleanDataInfoTC;
    std::string quitGameInfoCN, quitGameInfoEN, quitGameInfoJP, quitGameInfoTC;

    void StartGame();
    void Setting();
    void About();
    void Quit();
    void CleanData();
    void ChangeLanguage(int ID);
    void DoubleCheckLanguage(int ID);

protected:
    void onStart() override;

private:
    void showLogoOf(int ID);
    // Opens the dialog, adds the action to the pending chain and puts the question into the dialog.
    void ask(std::function<void()> action, const std::string& question);
};
