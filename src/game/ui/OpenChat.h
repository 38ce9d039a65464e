#pragma once
// The stage's dialogue launcher, on the object tagged "chat": starts the opening and end dialogues of the
// stage and, in stage 8, the ending.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/base/handle.h"
#include "engine/core/object.h"
#include "engine/dialogue/dialogue_box.h"

class OpenChat : public engine::Component {
public:
    engine::Ref<engine::GameObject> storyImg;
    engine::Ref<engine::GameObject> endImg;
    engine::Ref<engine::DialogueBox> flowchart;
    engine::Ref<engine::DialogueBox> localization;
    std::vector<std::string> startChatBlock;
    std::vector<std::string> endChatBlock;

    // The opening dialogue's box is about to show: its pictures are made ahead.
    void PrepareStartChat();
    void OpenStartChatUI();
    void OpenEndChatUI();
    void OpenTheEndChatUI();

protected:
    void onStart() override;

private:
    void reportMissingBlocks();
    // Runs the named block when the flowchart has it; a missing block is skipped.
    void runIfPresent(const std::vector<std::string>& blocks);
};
