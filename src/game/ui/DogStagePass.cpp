/*
 * Fills the result panel from the mini-game each time it is shown, then leads on to the scene's
 * end chat through its button. The values are read once per showing, so the run's result must be
 * final before the panel appears.
 */
#include "game/ui/DogStagePass.h"

#include <fmt/format.h>

#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/base/log.h"
#include "engine/tween/tween_manager.h"
#include "game/minigame/MiniGame_findDog.h"
#include "game/play/UIFXManager.h"
#include "game/ui/PassStage.h"

// Wraps the number in a colour tag for the label: 12 becomes <color=#13DEFF>12</color>.
std::string DogStagePass::scoreLine(int score) { return fmt::format("<color=#13DEFF>{}</color>", score); }

void DogStagePass::onShow() {
    openChat = findSceneChat(engine());
    // Without a mini-game the labels keep what they held, and only the warning tells of it.
    if (const MiniGame_findDog* game = MiniGame_findDog::instance.get())
        showResult(game->targetIsDone, game->getDogNum, game->score);
    else
        engine::log().warn("DogStagePass: no MiniGame_findDog in the scene; no result to show");
}

void DogStagePass::showResult(bool targetIsDone, int getDogNum, int score) {
    if (winText) winText->setActive(targetIsDone);
    if (loseText) loseText->setActive(!targetIsDone);
    if (dogNumText) dogNumText->setText(std::to_string(getDogNum));
    if (scoreText) scoreText->setText(scoreLine(score));
}

void DogStagePass::BnForOpenChat() {
    if (UIFXManager::instance) UIFXManager::instance->Play_FX_Click01();
    if (openChat) openChat->OpenEndChatUI();
    // Comes after the chat is opened, so tweens started by that call are already present, and runs
    // even when the scene has no chat.
    engine().tweens().completeAll();
}

ENGINE_REGISTER(DogStagePass) {
    type.base<BasePanel>()
        .field("openChat", &DogStagePass::openChat)
        .field("winText", &DogStagePass::winText)
        .field("loseText", &DogStagePass::loseText)
        .field("dogNumText", &DogStagePass::dogNumText)
        .field("scoreText", &DogStagePass::scoreText)
        .method("BnForOpenChat", &DogStagePass::BnForOpenChat);
}
