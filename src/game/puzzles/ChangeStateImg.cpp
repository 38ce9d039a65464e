/*
 * Picks the repair picture from a part count, using thresholds and pictures that share an index.
 * The count comes from a caller or, once after the start, from the live stage state.
 */
#include "game/puzzles/ChangeStateImg.h"

#include "engine/core/registry.h"
#include "engine/base/log.h"
#include "game/state/Stages.h"
#include "game/state/DataManager.h"
#include "game/state/SceneData.h"

namespace {
constexpr int kPictures = 5;
}

void ChangeStateImg::onStart() {
    Instance = this;
    current = this;
    startRoutine(applyRestoredCount());
}

engine::Routine ChangeStateImg::applyRestoredCount() {
    co_await engine::waitSeconds(kRestoreDelay);
    // Tested after the wait, since either object may be absent at that point.
    if (!DataManager::instance || !SceneData::instance) co_return;
    if (SceneData::stageRules().repairPicture) ChangeImgForRepair(DataManager::instance->currentPart);
}

void ChangeStateImg::ChangeImgForRepair(int currentPart) {
    if (progressShowImg.size() < kPictures || stateImg.size() < kPictures || !selfImg) {
        engine::warnOnce("ChangeStateImg: needs five pictures, five part counts and an image; the picture stays");
        return;
    }
    // Searches from the highest threshold down, so thresholds must rise with the index. With 0, 3,
    // 6, 9, 12 and a count of 7, picture 2 shows; a count below the first threshold leaves the
    // picture alone.
    for (int k = kPictures - 1; k >= 0; --k) {
        if (currentPart >= progressShowImg[static_cast<std::size_t>(k)]) {
            selfImg->sprite = stateImg[static_cast<std::size_t>(k)];
            return;
        }
    }
}

ENGINE_REGISTER(ChangeStateImg) {
    type.field("stateImg", &ChangeStateImg::stateImg)
        .field("progressShowImg", &ChangeStateImg::progressShowImg)
        .field("selfImg", &ChangeStateImg::selfImg);
}
