#pragma once
// The live state of the stage in play: one flag per registry item, the bag, and the part counts. From the
// stage's first save or restore on, its arrays are the very arrays of the stage's save record.
#include <string>

#include "engine/base/asset_ref.h"
#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/base/handle.h"
#include "engine/core/object.h"
#include "game/state/SharedArray.h"
#include "game/ui/Target.h"

class DataManager : public engine::Component {
public:
    static inline engine::Ref<DataManager> instance;

    engine::Ref<engine::GameObject> storyObject;
    engine::Ref<Target> UITarget;
    int SceneIndex = 0;
    bool isFinish = false;
    bool isUnlock = false;
    bool isPlay = false;
    SharedArray<bool> bagSlotFull;
    SharedArray<engine::AssetRef<engine::Template>> bagSlotItem;
    SharedArray<bool> isUsingItem;
    SharedArray<std::string> actionItemName;
    SharedArray<bool> onlyHavePart;
    SharedArray<bool> havePart;
    SharedArray<bool> haveTarget;
    SharedArray<bool> haveAction;
    SharedArray<bool> haveUsingObject;
    int maxPart = 0;
    int currentPart = 0;

    // currentPart / maxPart as a percentage in single precision, rounded to two decimals, ties to even.
    static float growPercent(int currentPart, int maxPart);

protected:
    void onStart() override;

private:
    void AssignIndexForItem();
    void restoreFromRecord();
    void fitRestoredArrays();
    void setUpGarden();
};
