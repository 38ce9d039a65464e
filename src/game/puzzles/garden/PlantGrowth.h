#pragma once
// What the garden's two growing plants share: the growth in 100 steps of 100 ms of game time with the bar
// over the plant, and the grown flags of the save file's root record.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/asset_ref.h"
#include "engine/base/handle.h"
#include "engine/core/object.h"
#include "engine/base/routine.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/puzzles/Click_ActionObject.h"

namespace garden {

inline constexpr int kGrowSteps = 100;
inline constexpr int kGrowStepMs = 100;

// Runs as a task on `plant`: it is not stopped by hiding and ends with the plant. `onStep` picks the picture
// for the new step, `onGrown` finishes the plant at the last one. References are into the plant's own
// fields, which live as long as the task.
engine::Routine growInSteps(Click_ActionObject& plant, int& growState, const engine::Ref<engine::Image>& bar,
                            const engine::Ref<engine::GameObject>& putInSun, std::function<void(int)> onStep,
                            std::function<void()> onGrown);

// Shows picture `i` on the plant's sprite; a list too short for it is logged and left as it is.
void showPicture(Click_ActionObject& plant, const std::vector<engine::AssetRef<engine::Sprite>>& pictures,
                 std::size_t i);

// The grown flag `thisIndex` of the save file, or false (logged) when the index has no flag.
bool grownFlag(const Click_ActionObject& plant, int thisIndex);
void setGrownFlag(const Click_ActionObject& plant, int thisIndex);

// Copies the live flags into the stage's record and writes the file; a failed write is logged and the
// plant goes on (the next save carries the flags).
void saveProgress(const Click_ActionObject& plant);

// The growth bar: the parent of its fill image.
engine::GameObject& barOf(engine::Image& fill);

void setActive(const engine::Ref<engine::GameObject>& o, bool active);

}  // namespace garden
