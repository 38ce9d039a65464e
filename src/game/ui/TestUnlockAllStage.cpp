/*
 * Handles a panel of buttons that act at once on the running game. The frame rate buttons share
 * setFrameRate, which writes one value in the Application service, so the last press wins. The
 * unlock buttons go through saveManager and do nothing but log when there is none. Water and fog
 * each have a flag that holds the state before the press and is flipped after it has been applied.
 */
#include "game/ui/TestUnlockAllStage.h"

#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "game/state/DataSaveManager.h"

namespace {

constexpr int kPlatformDefaultRate = -1;

// `off` is the state before the press and goes straight to setActive: false hides a visible
// object, true shows a hidden one. An unset handle is skipped.
void showUnless(const engine::Ref<engine::GameObject>& object, bool off) {
    if (object) object->setActive(off);
}

// Logs the missing manager here, so callers only need to test for null.
DataSaveManager* saveManager() {
    if (!DataSaveManager::instance) engine::log().error("TestUnlockAllStage: no save-file manager; nothing unlocked");
    return DataSaveManager::instance.get();
}

}  // namespace

void TestUnlockAllStage::setFrameRate(int rate) { engine().service<engine::Application>().targetFrameRate = rate; }

// The result depends on vertical sync: a vSyncCount of 1 or more sets 60, and 0 sets the platform
// default.
void TestUnlockAllStage::ChangeFps30() {
    setFrameRate(engine().service<engine::Application>().vSyncCount >= 1 ? 60 : kPlatformDefaultRate);
}
void TestUnlockAllStage::ChangeFps45() { setFrameRate(kPlatformDefaultRate); }
void TestUnlockAllStage::ChangeFps50() { setFrameRate(50); }
void TestUnlockAllStage::ChangeFps60() { setFrameRate(60); }
void TestUnlockAllStage::ChangeFps120() { setFrameRate(120); }

void TestUnlockAllStage::UnlockAllStage() {
    if (DataSaveManager* save = saveManager()) save->UnlcokAllStage();
}

void TestUnlockAllStage::UnlockNoAds() {
    if (DataSaveManager* save = saveManager()) save->UnlcokAllStageAndNoAds();
}

void TestUnlockAllStage::ChangeScale() {}

// The first press hides, the second shows again.
void TestUnlockAllStage::OffWater() {
    // The flag is not read back from the object, so its starting value has to match the scene: if
    // it starts true, the first press shows the water.
    showUnless(water, waterIsOff);
    waterIsOff = !waterIsOff;
}

// Both fog objects share one flag, so it is flipped only after both calls; flipping it in between
// would hide one and show the other.
void TestUnlockAllStage::OffFog() {
    showUnless(fog1, fogIsOff);
    showUnless(fog2, fogIsOff);
    fogIsOff = !fogIsOff;
}

ENGINE_REGISTER(TestUnlockAllStage) {
    type.field("water", &TestUnlockAllStage::water)
        .field("fog1", &TestUnlockAllStage::fog1)
        .field("fog2", &TestUnlockAllStage::fog2)
        .field("waterIsOff", &TestUnlockAllStage::waterIsOff)
        .field("fogIsOff", &TestUnlockAllStage::fogIsOff)
        .method("ChangeFps30", &TestUnlockAllStage::ChangeFps30)
        .method("ChangeFps45", &TestUnlockAllStage::ChangeFps45)
        .method("ChangeFps50", &TestUnlockAllStage::ChangeFps50)
        .method("ChangeFps60", &TestUnlockAllStage::ChangeFps60)
        .method("ChangeFps120", &TestUnlockAllStage::ChangeFps120)
        .method("UnlockAllStage", &TestUnlockAllStage::UnlockAllStage)
        .method("UnlockNoAds", &TestUnlockAllStage::UnlockNoAds)
        .method("ChangeScale", &TestUnlockAllStage::ChangeScale)
        .method("OffWater", &TestUnlockAllStage::OffWater)
        .method("OffFog", &TestUnlockAllStage::OffFog);
}
