#include "game/ui/ChooseStage.h"

#include <string>

#include "engine/core/codecs.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/state/DataSaveManager.h"
#include "game/ui/UIManager.h"

void ChooseStage::onWake() { changeScene = engine::Ref<ChangeScene>(getComponent<ChangeScene>()); }

void ChooseStage::onStart() {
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
        if (record.isUnlock && record.isPlayedAds) {
            play->setInteractable(true);
            play->gameObject().setActive(true);
            ads->gameObject().setActive(false);
        } else if (record.isUnlock) {
            play->gameObject().setActive(false);
            ads->gameObject().setActive(true);
        } else {
            play->setInteractable(false);  // shown but unusable: the locked look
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
