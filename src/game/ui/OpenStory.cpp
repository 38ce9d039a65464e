/*
 * Forwards two moments of its object to the launcher: about to be shown prepares the dialogue box,
 * and start runs the opening block.
 */
#include "game/ui/OpenStory.h"

#include "engine/core/registry.h"
#include "engine/base/log.h"

void OpenStory::onStart() {
    if (openChat)
        openChat->OpenStartChatUI();
    else
        engine::log().error("OpenStory: no dialogue launcher set");
}

void OpenStory::onShownSoon() {
    if (openChat) openChat->PrepareStartChat();
}

ENGINE_REGISTER(OpenStory) { type.field("openChat", &OpenStory::openChat); }
