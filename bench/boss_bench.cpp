// The cost of a boss hit and of a stage-8 frame, on the real stage-8 scene. A hit (the tap's cast and
// dispatch, the hit band, the effects from their pools) is timed beside a plain tap on nothing at the same
// scene, and its heap allocations counted once the pools are warm. A frame of the fight is timed beside the
// same scene with every game component removed. Prints microseconds, the baseline and the ratio.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "../tests/support/alloc_counter.cpp"
#include "measure.h"
#include "engine/camera/camera.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/storage/data_folder.h"
#include "game/play/GameManager.h"
#include "game/play/PoolManager.h"
#include "game/puzzles/Click_Enemy.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kStage8 = 9;

using bench::Measure;
using bench::print;
using bench::time;

void landFinger(engine::Engine& eng, engine::Vec2 world) {
    const engine::Vec3 s = GameManager::Instance->mainCamera->worldToScreenPoint({world.x, world.y, 0});
    engine::Input& in = eng.service<engine::Input>();
    for (const engine::Touch& t : std::vector<engine::Touch>(in.touches())) in.touchUp(t.fingerId, t.position);
    in.beginFrame();
    in.beginFrame();
    in.touchDown(0, {s.x, s.y});
    in.beginFrame();
}

// Every effect out of its pool goes back at once, so the pools always have one to hand out.
void returnEffects(engine::Engine& eng) {
    PoolManager& pools = *PoolManager::Instance;
    const std::pair<const char*, PoolManager::Pool*> kinds[] = {{"Effect_hit_light", &pools.hitEnemyLightPool},
                                                                {"Effect_hit_heavy", &pools.hitEnemyHeavyPool},
                                                                {"Effect_Touch_00", &pools.effectForTouchPool}};
    for (auto [name, pool] : kinds)
        for (auto& root : eng.activeScene().roots())
            if (root->name == name && root->activeSelf()) pool->release(engine::Ref<engine::GameObject>(root.get()));
}

void enterStage8(engine::Engine& eng) {
    eng.loadSceneNow(kStage8);
    for (int i = 0; i < 10; ++i) eng.step(kFrame);
}

void hitBench() {
    engine::Engine eng;
    enterStage8(eng);
    Click_Enemy& boss = *Click_Enemy::Instance;
    boss.maxHP = boss.currentHp = 1e12f;
    GameManager& gm = *GameManager::Instance;

    landFinger(eng, {-5, 2.5});
    const Measure plain = time(20000, [&] {
        gm.ClickMouse();
        returnEffects(eng);
    });
    landFinger(eng, boss.transform().position().xy());
    print("light boss hit", time(20000, [&] {
              gm.ClickMouse();
              returnEffects(eng);
          }),
          plain);
    print("heavy boss hit", time(20000, [&] {
              boss.lastClickTime = static_cast<float>(eng.time().time) - 1.0f;
              gm.ClickMouse();
              returnEffects(eng);
          }),
          plain);
}

void frameBench() {
    engine::Engine stage, plain;
    enterStage8(stage);
    enterStage8(plain);
    // Every component registered by the game goes; what is left is the engine's own.
    const std::set<std::string> kEngineTypes = {
        "Animator", "AudioSource", "BoxCollider2D", "Button", "Camera", "CameraConfiner", "Canvas",
        "CircleCollider2D", "DialogueBox", "Image", "Light2D", "ParticleSystem", "PolygonCollider2D",
        "PostProcessVolume", "RectTransform", "Slider", "SpriteRenderer", "Text", "Toggle", "ToggleGroup",
        "VirtualCamera"};
    std::vector<engine::Component*> all;
    for (engine::Scene* s : {&plain.activeScene(), &plain.persistentScene()})
        for (auto& root : s->roots()) root->getComponentsInChildren<engine::Component>(all, true);
    int removed = 0;
    for (engine::Component* c : all)
        if (!kEngineTypes.count(std::string(c->typeName()))) {
            plain.destroy(*c);
            ++removed;
        }
    plain.step(kFrame);
    const Measure base = time(5000, [&] { plain.step(kFrame); });
    char what[64];
    std::snprintf(what, sizeof what, "stage-8 frame (%d game components)", removed);
    print(what, time(5000, [&] { stage.step(kFrame); }), base);
}

}  // namespace

int main() {
    engine::Assets::setRoot((std::filesystem::path(__FILE__).parent_path().parent_path() / "assets").string());
    const auto data = std::filesystem::temp_directory_path() / "lookout-boss-bench";
    std::filesystem::create_directories(data);
    engine::setDataFolder(data);
    std::printf("baseline of a hit: a tap on nothing in the same scene; of a frame: the same scene without\n"
                "its game components\n");
    hitBench();
    frameBench();
    std::filesystem::remove_all(data);
    return 0;
}
