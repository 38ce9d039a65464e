/*
 * On show, chooses the clear picture by stage index and looks up the scene's dialogue launcher.
 * The button hands over to that launcher, which closes the panel by its name.
 */
#include "game/ui/PassStage.h"

#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/base/log.h"
#include "engine/tween/tween_manager.h"
#include "game/state/Stages.h"
#include "game/play/UIFXManager.h"
#include "game/state/SceneData.h"

engine::Ref<OpenChat> findSceneChat(engine::Engine& engine) {
    engine::GameObject* chat = engine.findWithTag("chat");
    auto* launcher = chat ? chat->getComponent<OpenChat>() : nullptr;
    if (!launcher) engine::log().error("no OpenChat on an object tagged \"chat\"");
    return engine::Ref<OpenChat>(launcher);
}

void PassStage::onShow() {
    const int s = SceneData::instance ? SceneData::instance->index : -1;
    // The stage is -1 without SceneData, so the sign is tested before the cast to an unsigned
    // index.
    if (s >= 0 && static_cast<std::size_t>(s) < donePhoto.size() && currentPhoto) {
        currentPhoto->sprite = donePhoto[static_cast<std::size_t>(s)];
        // Takes its size from the sprite, so it has to follow the assignment.
        currentPhoto->setNativeSize();
    } else {
        engine::log().error("PassStage: no clear picture for stage {}", s);
    }
    openChat = findSceneChat(engine());
}

void PassStage::BnForOpenChat() {
    if (UIFXManager::instance) UIFXManager::instance->Play_FX_Click01();
    if (openChat) {
        // The stage that ends the game leads to the ending picture, the others to the stage menu.
        if (SceneData::stageRules().endsTheGame)
            openChat->OpenTheEndChatUI();
        else
            openChat->OpenEndChatUI();
    }
    // Runs last and even without a launcher, so tweens begun by the calls above are completed too.
    engine().tweens().completeAll();
}

ENGINE_REGISTER(PassStage) {
    type.base<BasePanel>()
        .field("donePhoto", &PassStage::donePhoto)
        .field("currentPhoto", &PassStage::currentPhoto)
        .field("openChat", &PassStage::openChat)
        .method("BnForOpenChat", &PassStage::BnForOpenChat);
}
