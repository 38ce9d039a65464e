/*
 * Drives the garden's growth pictures and its cycle of day and night. InitGrowPlantState sets the
 * morning look and the pictures for the current completion; ChangeSceneTime starts the endless
 * dayNight task. Each step of that task reads the completion again, updates the plants when it
 * changed, applies the phase for the step and then shows the object for day or night. The phase
 * methods share isDay, currentTime and bgmIsChange.
 */
#include "game/puzzles/garden/GardenStateController.h"

#include "engine/core/registry.h"
#include "engine/base/log.h"
#include "game/play/AudioManager.h"
#include "game/puzzles/garden/ForGarden_justShake.h"
#include "game/puzzles/garden/PlantGrowth.h"
#include "game/state/DataManager.h"

namespace {

// Empty entries in a plant group are skipped without a message.
void showPictureOn(const engine::Ref<engine::GameObject>& plant, std::size_t picture) {
    if (!plant) return;
    if (auto* decoration = plant->getComponent<ForGarden_justShake>())
        decoration->showPicture(picture);
    else
        engine::log().error("garden plant '{}' has no ForGarden_justShake", plant->path());
}

float completion() {
    const DataManager* live = DataManager::instance.get();
    // Without a stage state the garden counts as 0 percent grown.
    return live ? DataManager::growPercent(live->currentPart, live->maxPart) : 0.0f;
}

}  // namespace

using garden::setActive;

// Steps 9, 34 and 42 lie in none of the ranges; Hold leaves the look of the phase before them.
GardenStateController::Phase GardenStateController::phaseOf(int step) {
    if (step >= 1 && step <= 8) return Phase::Morning;
    if (step >= 10 && step <= 33) return Phase::Day;
    if (step >= 35 && step <= 41) return Phase::Nightfall;
    if (step >= 43 && step <= 62) return Phase::Dark;
    if (step == kCycleSteps) return Phase::Reset;
    return Phase::Hold;
}

void GardenStateController::showGrowth(float percent) {
    // Comes first because it overwrites currentGrow with the stage's own completion.
    InitGrowPlantState();
    currentGrow = percent;
    CheckFlowerState(currentGrow);
}

void GardenStateController::InitGrowPlantState() {
    showPhase(morningProfile, true, morningObj);
    // Every plant goes back to picture 0 here, because applyThresholds only sets pictures 1 and 2
    // and leaves plants below their threshold untouched.
    for (const PlantGroup* group : groups())
        for (const auto& plant : *group) showPictureOn(plant, 0);
    currentGrow = completion();
    CheckFlowerStateForInit(currentGrow);
}

void GardenStateController::CheckFlowerState(float grow) {
    // The same counts give exactly the same percentage, so a plain comparison spares setting all
    // the pictures at each step.
    if (grow == lastGrow) return;
    applyThresholds(grow);
    lastGrow = grow;
}

// Neither tests nor stores lastGrow, so the pictures are set even when the percentage has not
// changed.
void GardenStateController::CheckFlowerStateForInit(float grow) { applyThresholds(grow); }

void GardenStateController::applyThresholds(float grow) {
    const auto all = groups();
    // Picture 1 is applied before 2, so a plant past both thresholds ends on 2. Were they 20 and
    // 60, 30 percent would give picture 1 and 70 percent picture 2.
    for (std::size_t picture = 1; picture <= 2; ++picture)
        for (std::size_t g = 0; g < all.size(); ++g)
            if (grow >= kThresholds[g][picture - 1])
                for (const auto& plant : *all[g]) showPictureOn(plant, picture);
}

void GardenStateController::ChangeSceneTime() { startTask(dayNight()); }

engine::Routine GardenStateController::dayNight() {
    currentTime = 0;
    for (;;) {
        co_await engine::delayMs(kStepMs);
        currentGrow = completion();
        CheckFlowerState(currentGrow);
        // Counted up before use, so a cycle begins with step 1, in Morning; Reset puts the count
        // back to 0 and the next step is 1 again.
        applyStep(++currentTime);
        // Must follow applyStep, which may change isDay.
        CheckIsDayAndGrowShowObj();
    }
}

void GardenStateController::applyStep(int step) {
    switch (phaseOf(step)) {
        case Phase::Morning:
            // Set before the call below, which picks its clip by this flag.
            bgmIsChange = true;
            ChangeTheEAXForStage12();
            showPhase(morningProfile, true, morningObj);
            break;
        case Phase::Day: showPhase(LightProfile, true, lightObj); break;
        case Phase::Nightfall: showPhase(nightfallProfile, false, nightfallObj); break;
        case Phase::Dark:
            bgmIsChange = false;
            ChangeTheEAXForStage12();
            showPhase(DarkProfile, false, darkObj);
            break;
        case Phase::Reset: currentTime = 0; break;
        case Phase::Hold: break;
    }
}

// One phase's look: its profile, and of the four phase objects only its own shown.
void GardenStateController::showPhase(const engine::AssetRef<engine::ColorGrade>& profile, bool day,
                                      const engine::Ref<engine::GameObject>& shown) {
    if (globalVolume) globalVolume->profile = profile;
    isDay = day;
    // Compares the addresses of the members, so shown must refer to one of these four; a copy
    // would match none and hide them all.
    for (const auto* phaseObject : {&morningObj, &lightObj, &nightfallObj, &darkObj})
        setActive(*phaseObject, phaseObject == &shown);
}

void GardenStateController::CheckIsDayAndGrowShowObj() {
    // At exactly 50 percent both objects stay hidden; above it, isDay decides which one is shown.
    const bool past = currentGrow > 50;
    setActive(forDarkObj00, past && !isDay);
    setActive(forLightObj00, past && isDay);
}

void GardenStateController::ChangeTheEAXForStage12() {
    AudioManager* audio = AudioManager::instance.get();
    if (!audio) return;
    audio->PlayEAX(bgmIsChange ? audio->EAXClip : audio->BGMClipForChange);
}

ENGINE_REGISTER(GardenStateController) {
    type.field("Plant00", &GardenStateController::Plant00)
        .field("Plant01", &GardenStateController::Plant01)
        .field("Plant02", &GardenStateController::Plant02)
        .field("Plant03", &GardenStateController::Plant03)
        .field("Plant04", &GardenStateController::Plant04)
        .field("currentGrow", &GardenStateController::currentGrow)
        .field("lastGrow", &GardenStateController::lastGrow)
        .field("bgmIsChange", &GardenStateController::bgmIsChange)
        .field("currentTime", &GardenStateController::currentTime)
        .field("forLightObj00", &GardenStateController::forLightObj00)
        .field("forDarkObj00", &GardenStateController::forDarkObj00)
        .field("globalVolume", &GardenStateController::globalVolume)
        .field("LightProfile", &GardenStateController::LightProfile)
        .field("DarkProfile", &GardenStateController::DarkProfile)
        .field("morningProfile", &GardenStateController::morningProfile)
        .field("nightfallProfile", &GardenStateController::nightfallProfile)
        .field("morningObj", &GardenStateController::morningObj)
        .field("lightObj", &GardenStateController::lightObj)
        .field("nightfallObj", &GardenStateController::nightfallObj)
        .field("darkObj", &GardenStateController::darkObj)
        .field("isDay", &GardenStateController::isDay)
        .method("InitGrowPlantState", &GardenStateController::InitGrowPlantState)
        .method("ChangeSceneTime", &GardenStateController::ChangeSceneTime);
}
