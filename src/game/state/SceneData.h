#pragma once
#include "game/state/BaseSceneData.h"
#include "game/state/Stages.h"

class SceneData : public BaseSceneData {
public:
    static inline engine::Ref<SceneData> instance;

    // The rules of the stage in play; the plain ones when no stage is.
    static const stages::Rules& stageRules() { return stages::rulesOf(instance ? instance->index : -1); }

protected:
    void onWake() override { instance = engine::Ref<SceneData>(this); }
};
