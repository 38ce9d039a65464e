#pragma once
// The short message box that the ad buttons write their load state into. Showing it restarts the fade
// countdown of a stage's tip box, so a loading or failure text goes away by itself.
#include <string>

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/services/ERewardLoadStatus.h"

// Shows the box (restarting its countdown, if it has one) and sets its text.
void showAdText(engine::GameObject* box, engine::Text* label, const std::string& text);

// The common answer to a load state: Begin and Error show their text, Complete hides the box.
void showLoadState(ERewardLoadStatus status, engine::GameObject* box, engine::Text* label,
                   const std::string& beginText, const std::string& errorText);
