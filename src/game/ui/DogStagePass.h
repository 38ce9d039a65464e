#pragma once
// The mini-game's result panel: win or lose caption, the dogs found and the score, and a button to the end
// dialogue.
#include <string>

#include "engine/base/handle.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/ui/BasePanel.h"
#include "game/ui/OpenChat.h"

class DogStagePass : public BasePanel {
public:
    engine::Ref<OpenChat> openChat;
    engine::Ref<engine::GameObject> winText;
    engine::Ref<engine::GameObject> loseText;
    engine::Ref<engine::Text> dogNumText;  // under its caption, beside the score under its own
    engine::Ref<engine::Text> scoreText;

    void BnForOpenChat();
    // Shows the run's result: the caption by whether its target was reached, then dogs and score.
    void showResult(bool targetIsDone, int getDogNum, int score);

    static std::string scoreLine(int score);

protected:
    void onShow() override;
};
