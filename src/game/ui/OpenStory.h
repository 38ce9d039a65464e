#pragma once
// On the stage's story object: starts the opening dialogue when it starts.
#include "engine/core/component.h"
#include "engine/base/handle.h"
#include "game/ui/OpenChat.h"

class OpenStory : public engine::Component {
public:
    engine::Ref<OpenChat> openChat;

protected:
    void onShownSoon() override;
    void onStart() override;
};
