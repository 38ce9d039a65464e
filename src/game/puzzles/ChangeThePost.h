#pragma once
// The weather of a rainy stage: it turns to sun by itself once 18 parts are collected, or when a done handler
// asks. The sun is live state only: every visit starts in rain.
#include "engine/anim/animator.h"
#include "engine/render/color_grade.h"
#include "engine/render/post_process_volume.h"
#include "game/puzzles/Click_ActionObject.h"

class ChangeThePost : public Click_ActionObject {
public:
    static constexpr int kPartsForSun = 18;

    engine::Ref<engine::PostProcessVolume> globalVolume;
    engine::AssetRef<engine::ColorGrade> rainProfile;
    engine::AssetRef<engine::ColorGrade> sunProfile;
    engine::Ref<engine::Animator> rainCloud;
    engine::Ref<engine::Animator> sunCloud;
    engine::Ref<engine::Animator> globalLight;
    engine::Ref<engine::GameObject> rainEffectObj;
    engine::Ref<engine::GameObject> forStreetLight;

    void ChangeWeatherToSun();
    void ChangeWeatherToSunGetAchieve();

protected:
    // Replaces the base start: no text variant is chosen here.
    void onStart() override;
    void onStep() override;
};
