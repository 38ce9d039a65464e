#pragma once
// What the stage controller knows of an action object (tag "actionObject"): its done state, its tip and the
// handlers a tap runs. The puzzles build their objects on it.
#include <string>

#include "engine/core/event_list.h"
#include "game/play/BaseClickItem.h"
#include "game/state/StageHooks.h"

class ActionObjectItem : public BaseClickItem, public SavedDoneItem {
public:
    bool isDone = false;
    bool havePart = false;
    bool isShowTips = false;
    bool haveTips = false;
    std::string currentTips;
    engine::EventList doneEvent;        // every tap
    engine::EventList LoadIsDoneEvent;  // a restore of a saved done state

    void restoreDone() override {
        isDone = true;
        LoadIsDoneEvent.invoke();
    }
};
