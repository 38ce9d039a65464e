/*
 * Unlocks a day and night switch with a tool and then toggles it on later taps. The first
 * successful tap completes the object, asks for a save and goes straight on to the switch; once
 * isDone is set, taps skip to the switch. The switch is a task that holds isWait while it runs,
 * and changeState tells which side is showing, true being the dark one.
 */
#include "game/puzzles/ActionObj_ShowOtherState.h"

#include "engine/core/content_limits.h"
#include "engine/core/registry.h"
#include "engine/base/log.h"
#include "engine/storage/storage_error.h"
#include "game/state/DataManager.h"
#include "game/state/DataSaveManager.h"
#include "game/state/SceneData.h"

void ActionObj_ShowOtherState::setProfile(const engine::AssetRef<engine::ColorGrade>& profile) {
    if (globalVolume) globalVolume->profile = profile;
}

// The light side is set up first whatever was saved: only isDone and the gear are restored, not
// the side last shown.
void ActionObj_ShowOtherState::onStart() {
    setProfile(LightProfile);
    if (state00) state00->setActive(true);
    if (state01) state01->setActive(false);
    copyTipVariants();
    InitStateForShowState();
}

void ActionObj_ShowOtherState::InitStateForShowState() {
    if (isDone)
        showDoneLook();
    else
        showNotDoneLook();
    // Follows isDone both ways, so the gear is hidden again while the object is not done.
    if (doneGear) doneGear->setActive(isDone);
}

void ActionObj_ShowOtherState::DoneForState() {
    if (!isDone) {
        bool matched = false;
        forEachBagMatch([&](std::size_t i) {
            // The walk visits every matching slot and is not stopped early, so without this flag
            // two matching tools would both be used up.
            if (matched) return;  // only the first matching slot is used
            matched = true;
            completeWithTool(i);
            if (doneGear) doneGear->setActive(true);
        });
        if (!matched) {
            notDoneStep();
            return;
        }
        DataSaveManager* saver = DataSaveManager::instance.get();
        // Without a place to save, the error is logged and the switch below still happens.
        if (!saver || !SceneData::instance) {
            engine::log().error("ActionObj_ShowOtherState: no save-file manager or registry; the done state is not written");
        } else {
            try {
                saver->GetCurrentData(SceneData::instance->index,
                                      DataManager::instance.expect("ActionObj_ShowOtherState: the stage state"));
            } catch (const engine::StorageError& e) {
                engine::log().error("ActionObj_ShowOtherState: save failed, the tap ends here: {}", e.what());
                // A failed write also skips the switch. The completion above is not undone.
                return;
            }
        }
    }
    // A tap during a running switch starts no second one, which would flip changeState in the
    // middle of the animations.
    if (!isWait) startTask(switchDayNight());
}

engine::Routine ActionObj_ShowOtherState::switchDayNight() {
    isWait = true;
    // In both branches the side coming in is activated at once, while the side going out is only
    // told to play its hide animation and is not deactivated here.
    if (changeState) {
        changeState = false;
        if (state00) state00->setActive(true);
        if (state01_animator) state01_animator->play("stage11_moonBg_00_hide");
        setProfile(LightProfile);
    } else {
        changeState = true;
        if (state01) state01->setActive(true);
        if (state00_animator) state00_animator->play("stage11_sunBg_00_hide");
        setProfile(DarkProfile);
    }
    // With a waitTime of 2, taps in the two seconds after a switch change nothing on screen.
    co_await engine::waitSeconds(waitTime);
    isWait = false;
}

ENGINE_REGISTER(ActionObj_ShowOtherState) {
    // waitTime is limited because it sets how long the object refuses to switch again.
    engine::limitField("ActionObj_ShowOtherState", "waitTime", engine::kSecondsLimits);
    type.base<Click_ActionObject>()
        .field("state00", &ActionObj_ShowOtherState::state00)
        .field("state01", &ActionObj_ShowOtherState::state01)
        .field("state00_animator", &ActionObj_ShowOtherState::state00_animator)
        .field("state01_animator", &ActionObj_ShowOtherState::state01_animator)
        .field("doneGear", &ActionObj_ShowOtherState::doneGear)
        .field("changeState", &ActionObj_ShowOtherState::changeState)
        .field("waitTime", &ActionObj_ShowOtherState::waitTime)
        .field("globalVolume", &ActionObj_ShowOtherState::globalVolume)
        .field("LightProfile", &ActionObj_ShowOtherState::LightProfile)
        .field("DarkProfile", &ActionObj_ShowOtherState::DarkProfile)
        .method("DoneForState", &ActionObj_ShowOtherState::DoneForState)
        .method("InitStateForShowState", &ActionObj_ShowOtherState::InitStateForShowState);
}
