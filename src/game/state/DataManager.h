#pragma once
// The live state of the stage in play: one flag per registry item, the bag, and the part counts (StageState,
// which its save record shares). From the stage's first save or restore on, its arrays are the very arrays
// of the stage's save record.
#include <string>

#include "engine/base/asset_ref.h"
#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/base/handle.h"
#include "engine/core/interface_ref.h"
#include "engine/core/object.h"
#include "game/state/SharedArray.h"
#include "game/state/StageData.h"
#include "game/state/StageHooks.h"

class DataManager : public engine::Component, public StageState {
public:
    static inline engine::Ref<DataManager> instance;

    engine::Ref<engine::GameObject> storyObject;
    engine::InterfaceRef<TargetStrip> UITarget;
    int SceneIndex = 0;
    int maxPart = 0;

    // currentPart / maxPart as a percentage in single precision, rounded to two decimals, ties to even.
    static float growPercent(int currentPart, int maxPart);

    // A stage neither cleared nor left in play opens with its story object shown.
    static bool opensWithStory(const StageState& record) { return !record.isFinish && !record.isPlay; }

protected:
    void onSceneRead() override;
    void onStart() override;

private:
    void AssignIndexForItem();
    void restoreFromRecord();
    void fitRestoredArrays();
    // Calls f(array, length, name) for every live array with the length the scene's registry gives it.
    template <class F>
    void forEachListedArray(F&& f);
    void setUpGarden();
};
