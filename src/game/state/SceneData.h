#pragma once
#include "game/state/BaseSceneData.h"

class SceneData : public BaseSceneData {
public:
    static inline engine::Ref<SceneData> instance;

protected:
    void onWake() override { instance = engine::Ref<SceneData>(this); }
};
