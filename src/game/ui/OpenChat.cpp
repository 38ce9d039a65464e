/*
 * Builds the block names of all stages at start, then runs the one for the current stage when a
 * panel or the story object asks for it. The stage number is read from SceneData at each request
 * and is the index into both name lists. Each Open method starts its dialogue first and then
 * changes the pictures or panels around it.
 */
#include "game/ui/OpenChat.h"

#include <fmt/format.h>

#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/core/engine.h"
#include "engine/base/log.h"
#include "game/state/Stages.h"
#include "game/state/SceneData.h"
#include "game/state/TextVariant.h"
#include "game/ui/UIManager.h"

namespace {

// Gives -1 when there is no SceneData; the range checks in reportMissingBlocks and runIfPresent
// reject it.
int stageNumber() { return SceneData::instance ? SceneData::instance->index : -1; }

}  // namespace

void OpenChat::onStart() {
    // Both lists are registered fields, so values set there before the start would come first and
    // shift every index.
    startChatBlock.clear();
    endChatBlock.clear();
    for (int i = 0; i < stages::kCount; ++i) {
        // The number has two digits: stage 3 gives StartChat03 and stage 10 gives StartChat10. The
        // blocks in the dialogue file must be spelled the same way.
        startChatBlock.push_back(fmt::format("StartChat{:02}", i));
        endChatBlock.push_back(fmt::format("EndChat{:02}", i));
    }
    reportMissingBlocks();
    const engine::Locale* locale = engine::localeAt(savedLanguageID());
    if (locale && localization) localization->setLanguageCode(engine::languageCodeOf(*locale));
}

// The stage's two blocks are looked for once, at the start, so a gap in its dialogue file shows in the log
// when the stage loads instead of as a story that never plays.
void OpenChat::reportMissingBlocks() {
    const int s = stageNumber();
    if (!flowchart || s < 0 || s >= stages::kCount) return;
    for (const std::vector<std::string>* blocks : {&startChatBlock, &endChatBlock}) {
        const std::string& name = (*blocks)[static_cast<std::size_t>(s)];
        if (flowchart->runner().lineCount(name) == 0)
            engine::log().error("OpenChat: the dialogue file {} has no lines in a block \"{}\" for stage {}; "
                                "that dialogue is skipped", flowchart->flowchart, name, s);
    }
}

void OpenChat::runIfPresent(const std::vector<std::string>& blocks) {
    const int s = stageNumber();
    if (s < 0 || static_cast<std::size_t>(s) >= blocks.size()) {
        engine::log().error("OpenChat: no dialogue block for stage {}", s);
        return;
    }
    const std::string& name = blocks[static_cast<std::size_t>(s)];
    if (flowchart && flowchart->hasBlock(name)) flowchart->runBlock(name);
}

void OpenChat::PrepareStartChat() {
    engine::GameObject* box = flowchart ? flowchart->box.get() : nullptr;
    if (box && box->scene()) box->scene()->showSoon(*box);
}

void OpenChat::OpenStartChatUI() {
    runIfPresent(startChatBlock);
    // Goes even when no block ran, so a stage without an opening dialogue is not left with its
    // story picture.
    if (storyImg) engine().destroy(*storyImg);
}

void OpenChat::OpenEndChatUI() {
    runIfPresent(endChatBlock);
    if (!UIManager::Instance) return;
    // Closes the result panel that fits the stage: UIDogStagePass after a timed run, UIPassStage
    // otherwise.
    UIManager::Instance->ClosePanel(stages::rulesOf(stageNumber()).timedRun ? UIManager::UIDogStagePass
                                                                             : UIManager::UIPassStage);
    UIManager::Instance->OpenPanel(UIManager::UIChooseStageMenu);  // over the running dialogue
}

void OpenChat::OpenTheEndChatUI() {
    runIfPresent(endChatBlock);
    // The ending shows its picture here and, unlike OpenEndChatUI, does not open the stage menu.
    if (endImg) endImg->setActive(true);
    if (UIManager::Instance) UIManager::Instance->ClosePanel(UIManager::UIPassStage);
}

ENGINE_REGISTER(OpenChat) {
    type.field("storyImg", &OpenChat::storyImg)
        .field("endImg", &OpenChat::endImg)
        .field("flowchart", &OpenChat::flowchart)
        .field("localization", &OpenChat::localization)
        .field("startChatBlock", &OpenChat::startChatBlock)
        .field("endChatBlock", &OpenChat::endChatBlock)
        .method("OpenStartChatUI", &OpenChat::OpenStartChatUI)
        .method("OpenEndChatUI", &OpenChat::OpenEndChatUI)
        .method("OpenTheEndChatUI", &OpenChat::OpenTheEndChatUI);
}
