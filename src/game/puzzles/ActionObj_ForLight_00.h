#pragma once
// The lamp of a dark stage: with the needed tool from the bag the stage's look turns from dark to lit, the
// stage light comes on and the light that follows the finger goes out.
#include "engine/anim/animator.h"
#include "engine/render/color_grade.h"
#include "engine/render/post_process_volume.h"
#include "game/puzzles/Click_ActionObject.h"

class ActionObj_ForLight_00 : public Click_ActionObject {
public:
    engine::Ref<engine::PostProcessVolume> globalVolume;
    engine::AssetRef<engine::ColorGrade> darkProfile;
    engine::AssetRef<engine::ColorGrade> lightProfile;
    engine::Ref<engine::Animator> globalLight;
    engine::Ref<engine::GameObject> mouseLight;  // may be empty

    void DoneForLight();
    void InitStateForLight();

private:
    void showLit();
};
