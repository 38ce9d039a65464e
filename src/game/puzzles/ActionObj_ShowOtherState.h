#pragma once
// The sun and the moon: done with the needed tool (written to the save file at once), then every tap swaps
// the day state and the night state. A swap blocks the next one for `waitTime`, the length of the hide
// animations; taps meanwhile are dropped, not queued. Every visit starts by day.
#include "engine/anim/animator.h"
#include "engine/render/color_grade.h"
#include "engine/render/post_process_volume.h"
#include "game/puzzles/Click_ActionObject.h"

class ActionObj_ShowOtherState : public Click_ActionObject {
public:
    engine::Ref<engine::GameObject> state00;  // day
    engine::Ref<engine::GameObject> state01;  // night
    engine::Ref<engine::Animator> state00_animator;
    engine::Ref<engine::Animator> state01_animator;
    engine::Ref<engine::GameObject> doneGear;
    bool changeState = false;  // true while the night shows
    float waitTime = 0;
    engine::Ref<engine::PostProcessVolume> globalVolume;
    engine::AssetRef<engine::ColorGrade> LightProfile;
    engine::AssetRef<engine::ColorGrade> DarkProfile;

    void DoneForState();
    void InitStateForShowState();

    bool switching() const { return isWait; }

protected:
    void onStart() override;

private:
    engine::Routine switchDayNight();
    void setProfile(const engine::AssetRef<engine::ColorGrade>& profile);

    bool isWait = false;
};
