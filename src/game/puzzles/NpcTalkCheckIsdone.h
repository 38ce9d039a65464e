#pragma once
// Watches an action object and, once it is done, gives a character its done hint and hides itself. It must
// sit on an object of its own and start after the character, whose start copies the hint it replaces.
#include <string>

#include "engine/core/component.h"
#include "engine/base/handle.h"
#include "game/play/Click_HaveTips.h"
#include "game/puzzles/Click_ActionObject.h"

class NpcTalkCheckIsdone : public engine::Component {
public:
    engine::Ref<Click_ActionObject> checkTarget;
    engine::Ref<Click_HaveTips> HaveTips;  // may be empty: the watcher then only hides itself
    std::string doneTips_CN, doneTips_EN, doneTips_JP, doneTips_TC;

protected:
    void onStart() override;
    void onStep() override { checkDone(); }

private:
    void checkDone();

    std::string doneTips;
};
