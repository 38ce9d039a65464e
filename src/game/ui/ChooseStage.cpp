#include "game/ui/ChooseStage.h"

#include <optional>
#include <set>
#include <string>
#include <variant>

#include "engine/core/assets.h"
#include "engine/core/registry.h"
#include "engine/base/log.h"
#include "engine/core/object.h"
#include "game/state/DataSaveManager.h"
#include "game/ui/UIManager.h"

namespace {

// The scene a play button loads: the number its click passes to "LoadScene".
std::optional<int> sceneOf(const engine::Button& play) {
    for (const engine::EventBinding& b : play.onClick.bindings)
        if (const int* n = std::get_if<int>(&b.arg); n && b.method == "LoadScene") return *n;
    return std::nullopt;
}

// The locked look is the button's own locked picture; its caption would cover the lock.
void showLocked(engine::Button& play, bool locked) {
    play.setInteractable(!locked);
    if (auto* caption = play.gameObject().getComponentInChildren<engine::Text>(true)) caption->setEnabled(!locked);
}

// Once per stage and run, into the log file: a stage still being made is no fault worth a warning.
void noteMissingScene(std::size_t stage, int scene) {
    static std::set<std::size_t> noted;
    if (noted.insert(stage).second) engine::log().info("ChooseStage: stage {} has no scene {} yet; it shows locked", stage, scene);
}

}  // namespace

void ChooseStage::onWake() { changeScene = engine::Ref<ChangeScene>(getComponent<ChangeScene>()); }

void ChooseStage::onStart() {
    // A play button's tap shows the loading screen at once.
    if (changeScene) changeScene->PrepareLoadingScreen();
    if (!DataSaveManager::instance) {
        engine::log().error("ChooseStage: no save-file manager");
        return;
    }
    const DataList& save = DataSaveManager::instance->stageData;
    for (std::size_t i = 0; i < save.dataList.size(); ++i) {
        engine::Button* play = i < stageBn.size() ? stageBn[i].get() : nullptr;
        engine::Button* ads = i < adsBn.size() ? adsBn[i].get() : nullptr;
        if (!play || !ads) {
            engine::log().error("ChooseStage: no play or watch-ad button for stage {}", i);
            continue;
        }
        const StageData& record = save.dataList[i];
        const std::optional<int> scene = sceneOf(*play);
        const bool missing = scene && !engine::Assets::hasScene(*scene);
        if (missing) noteMissingScene(i, *scene);
        if (record.isUnlock && record.isPlayedAds && !missing) {
            showLocked(*play, false);
            play->gameObject().setActive(true);
            ads->gameObject().setActive(false);
        } else if (record.isUnlock && !missing) {
            play->gameObject().setActive(false);
            ads->gameObject().setActive(true);
        } else {
            showLocked(*play, true);  // shown but unusable
            play->gameObject().setActive(true);
            ads->gameObject().setActive(false);
        }
    }
    if (scoreDogStage) scoreDogStage->setText(std::to_string(save.dogStageScore));
    if (numDogStage) numDogStage->setText(std::to_string(save.getDogNum));
}

void ChooseStage::Resume() {
    if (UIManager::Instance) UIManager::Instance->ClosePanel(UIManager::UIChooseStageMenu);
}

// The panel stays open: the loader's routine runs on this object and would stop if it were hidden.
void ChooseStage::ResumeBackMenuScene() {
    if (changeScene) changeScene->LoadScene(0);
}

ENGINE_REGISTER(ChooseStage) {
    type.base<BasePanel>()
        .field("stageBn", &ChooseStage::stageBn)
        .field("adsBn", &ChooseStage::adsBn)
        .field("scoreDogStage", &ChooseStage::scoreDogStage)
        .field("numDogStage", &ChooseStage::numDogStage)
        .method("Resume", &ChooseStage::Resume)
        .method("ResumeBackMenuScene", &ChooseStage::ResumeBackMenuScene);
}
