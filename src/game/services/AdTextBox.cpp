/*
 * Shows or hides an ad button's message box according to the load state.
 */
#include "game/services/AdTextBox.h"

#include "game/ui/CountDownForTargetTip.h"

void showAdText(engine::GameObject* box, engine::Text* label, const std::string& text) {
    if (!box) return;
    // Refilled before the box is shown, so a new message gets the full countTime even if an
    // earlier one had used part of it.
    if (auto* timer = box->getComponent<CountDownForTargetTip>()) timer->currentTime = timer->countTime;
    box->setActive(true);
    if (label) label->setText(text);
}

void showLoadState(ERewardLoadStatus status, engine::GameObject* box, engine::Text* label,
                   const std::string& beginText, const std::string& errorText) {
    // Refused has no case: the box keeps whatever it shows.
    switch (status) {
        case ERewardLoadStatus::Begin: showAdText(box, label, beginText); break;
        case ERewardLoadStatus::Complete:
            if (box) box->setActive(false);
            break;
        case ERewardLoadStatus::Error: showAdText(box, label, errorText); break;
    }
}
