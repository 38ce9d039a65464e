#pragma once
// The dog stage's mini-game as the tap dispatcher sees it; minigame/ implements both, so play/ stays below it.
#include "engine/base/handle.h"
#include "engine/core/component.h"
#include "game/play/BaseClickItem.h"

// A dog (tag "dog").
class DogItem : public BaseClickItem {
public:
    virtual void ClickDog() = 0;
};

// The running mini-game: its result is kept when the stage is judged.
class DogRun : public engine::Component {
public:
    static inline engine::Ref<DogRun> current;
    virtual int runScore() const = 0;
    virtual int runDogsFound() const = 0;
};
