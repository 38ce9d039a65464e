#include "game/ui/DogStagePass.h"

#include <fmt/format.h>

#include "engine/core/codecs.h"
#include "engine/core/engine.h"
#include "game/play/UIFXManager.h"
#include "game/ui/PassStage.h"

std::string DogStagePass::resultLine(int getDogNum, int score) {
    return fmt::format("{0}  <color=#13DEFF>{1}</color>", getDogNum, score);
}

// The result itself is written by showResult.
void DogStagePass::onShow() { openChat = findSceneChat(engine()); }

void DogStagePass::showResult(bool targetIsDone, int getDogNum, int score) {
    if (winText) winText->setActive(targetIsDone);
    if (loseText) loseText->setActive(!targetIsDone);
    if (scoreText) scoreText->setText(resultLine(getDogNum, score));
}

void DogStagePass::BnForOpenChat() {
    if (UIFXManager::instance) UIFXManager::instance->Play_FX_Click01();
    if (openChat) openChat->OpenEndChatUI();
    engine().tweens().completeAll();
}

ENGINE_REGISTER(DogStagePass) {
    type.base<BasePanel>()
        .field("openChat", &DogStagePass::openChat)
        .field("winText", &DogStagePass::winText)
        .field("loseText", &DogStagePass::loseText)
        .field("scoreText", &DogStagePass::scoreText)
        .method("BnForOpenChat", &DogStagePass::BnForOpenChat);
}
