// The dog stage at its busiest: party time with the most dogs the bands allow on screen. Times the game
// logic of each frame (one headless step, nothing drawn) and prints the busiest and the mean frame beside
// the same scene with the mini-game's components taken out (the dogs left standing as plain sprites); the
// goal is a cost under 1 % of a 60 fps frame, 167 us. Then counts the heap allocations of a tap on a dog once
// the pools are warm, beside a frame without a tap.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "../tests/support/alloc_counter.cpp"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/storage/data_folder.h"
#include "game/minigame/Click_NaughtyDog.h"
#include "game/minigame/MiniGame_findDog.h"
#include "game/minigame/ShowHide.h"
#include "game/minigame/Stage10_forSheep.h"
#include "game/play/GameManager.h"
#include "game/ui/StageTitle.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kStage10 = 11;

struct Frames {
    double busiest = 0, mean = 0;
};

Frames timeFrames(engine::Engine& eng, int count) {
    std::vector<double> us;
    for (int i = 0; i < count; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        eng.step(kFrame);
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    Frames f;
    f.busiest = *std::max_element(us.begin(), us.end());
    for (double u : us) f.mean += u / count;
    return f;
}

// Stage 10 running in party time for good, with its busiest band (91 dogs found and more).
void startParty(engine::Engine& eng) {
    eng.loadSceneNow(kStage10);
    eng.step(kFrame);
    MiniGame_findDog& game = *MiniGame_findDog::instance;
    game.stageTime = 1e6f;
    game.specialTimeDuration = 1e6f;
    game.getDogNum = 100;
    game.tempInSpecialCombo = game.inSpecialTimeNum;
    game.specialShowTime = 6;  // long enough for the band's 14 dogs to fill the screen and keep turning over
    eng.find("Canvas/HUD/Banner")->getComponent<StageTitle>()->CloseThisUI();
    for (int i = 0; i < 600 && game.currentDogNum < game.maxDogNum; ++i) eng.step(kFrame);
}

template <class T>
void removeAll(engine::Engine& eng) {
    std::vector<T*> found;
    for (auto& root : eng.activeScene().roots()) root->getComponentsInChildren(found, true);
    for (T* c : found) eng.destroy(*c);
}

// A finger in its first frame, without running a frame.
void landFinger(engine::Engine& eng, engine::Vec2 screen) {
    engine::Input& in = eng.service<engine::Input>();
    in.beginFrame();
    in.touchDown(0, screen);
    in.beginFrame();
}

void liftFinger(engine::Engine& eng) {
    engine::Input& in = eng.service<engine::Input>();
    for (const engine::Touch& t : std::vector<engine::Touch>(in.touches())) in.touchUp(t.fingerId, t.position);
    in.beginFrame();
}

}  // namespace

int main() {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / ("lookout-dog-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    engine::setDataFolder(data);
    engine::Assets::setRoot(LOOKOUT_ASSET_DIR);
    constexpr int kFrames = 1200;

    engine::Engine party;
    startParty(party);
    const int onScreen = MiniGame_findDog::instance->currentDogNum;
    timeFrames(party, 3000);  // warm: every template and picture loaded once
    const Frames withGame = timeFrames(party, kFrames);

    engine::Engine plain;
    startParty(plain);
    removeAll<MiniGame_findDog>(plain);
    removeAll<Click_NaughtyDog>(plain);
    removeAll<Stage10_forSheep>(plain);
    removeAll<ShowHide>(plain);
    timeFrames(plain, 3000);
    const Frames without = timeFrames(plain, kFrames);

    std::printf("dog party, %d dogs on screen, %d frames\n", onScreen, kFrames);
    std::printf("  busiest frame %8.1f us   mean %7.1f us   | without the mini-game: busiest %8.1f us   mean %7.1f us\n",
                withGame.busiest, withGame.mean, without.busiest, without.mean);
    std::printf("  the mini-game's share: busiest %+8.1f us, mean %+7.1f us (goal: under 167 us)\n",
                withGame.busiest - without.busiest, withGame.mean - without.mean);

    // The stage controller's tap on a gold dog, as the tap benchmark times a tap: the finger lands, then the
    // dispatch alone is counted. Frames run between taps, so the pop-ups and effects return to their pools.
    engine::Engine taps;
    startParty(taps);
    MiniGame_findDog::instance->currentDogNum += 1000;  // no spawn meanwhile
    GameManager& gm = *GameManager::Instance;
    const engine::Vec3 at{0, -3.2f, 0};
    const engine::Vec3 screen = gm.mainCamera->worldToScreenPoint(at);
    size_t tapAllocs = 0;
    double tapMicros = 0;
    constexpr int kTaps = 40;
    for (int i = 0; i < 2 * kTaps; ++i) {
        engine::GameObject& root = taps.instantiate(*engine::Assets::loadTemplate("Prefabs/Stage10/dog_22"));
        root.transform().setPosition(at);
        root.setActive(true);
        taps.step(kFrame);
        landFinger(taps, {screen.x, screen.y});
        testsupport::AllocationScope scope;
        const auto t0 = std::chrono::steady_clock::now();
        gm.ClickMouse();
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        if (i >= kTaps) {
            tapAllocs += scope.count();
            tapMicros += us;
        }
        liftFinger(taps);
        for (int f = 0; f < 150; ++f) taps.step(kFrame);  // the dog hides, the pop-ups go back
    }
    std::printf("tap on a dog, pools warm: %.2f allocations, %.1f us per tap\n", static_cast<double>(tapAllocs) / kTaps,
                tapMicros / kTaps);
    engine::setDataFolder({});
    std::filesystem::remove_all(data);
    return 0;
}
