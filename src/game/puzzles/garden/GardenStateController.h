#pragma once
// Stage 12's garden: plant pictures by the stage's completion, an endless day-night cycle in steps of six
// seconds of game time, and a special object by day and by night past half completion.
#include <array>
#include <vector>

#include "engine/base/asset_ref.h"
#include "engine/core/component.h"
#include "engine/base/handle.h"
#include "engine/core/object.h"
#include "engine/base/routine.h"
#include "engine/render/color_grade.h"
#include "engine/render/post_process_volume.h"
#include "game/state/StageHooks.h"

class GardenStateController : public GrowingGarden {
public:
    static inline engine::Ref<GardenStateController> instance;
    static constexpr int kStepMs = 6000;
    static constexpr int kCycleSteps = 64;

    using PlantGroup = std::vector<engine::Ref<engine::GameObject>>;
    PlantGroup Plant00, Plant01, Plant02, Plant03, Plant04;
    float currentGrow = 0;
    float lastGrow = 0;
    bool bgmIsChange = false;
    int currentTime = 0;
    engine::Ref<engine::GameObject> forLightObj00;
    engine::Ref<engine::GameObject> forDarkObj00;
    engine::Ref<engine::PostProcessVolume> globalVolume;
    engine::AssetRef<engine::ColorGrade> LightProfile, DarkProfile, morningProfile, nightfallProfile;
    engine::Ref<engine::GameObject> morningObj, lightObj, nightfallObj, darkObj;
    bool isDay = false;

    void InitGrowPlantState();
    void CheckFlowerState(float currentGrow);
    void CheckFlowerStateForInit(float currentGrow);
    void ChangeSceneTime();
    void showGrowth(float percent) override;

    // The phases of the cycle; a step of no phase holds the look.
    enum class Phase { Morning, Day, Nightfall, Dark, Hold, Reset };
    static Phase phaseOf(int step);
    // The growth thresholds of the five groups: picture 1 from the first, picture 2 from the second.
    static constexpr std::array<std::array<float, 2>, 5> kThresholds{
        {{10, 62}, {20, 70}, {30, 77}, {40, 85}, {50, 92}}};

protected:
    void onWake() override {
        instance = this;
        current = this;
    }
    void onStart() override { ChangeSceneTime(); }

private:
    engine::Routine dayNight();
    void applyStep(int step);
    void showPhase(const engine::AssetRef<engine::ColorGrade>& profile, bool day, const engine::Ref<engine::GameObject>& shown);
    void CheckIsDayAndGrowShowObj();
    void ChangeTheEAXForStage12();
    void applyThresholds(float grow);
    std::array<const PlantGroup*, 5> groups() const { return {&Plant00, &Plant01, &Plant02, &Plant03, &Plant04}; }
};
