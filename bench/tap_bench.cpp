// The cost of a tap and of a stage frame. A tap (touch to world point, circle cast, two-pass dispatch) on a
// scene of 2,000 items is timed against the bare cast at the same point, and its heap allocations counted
// (the save, which taps on collectables end with, is left out: these taps hit nothing collectable). One frame
// of a stage with 300 items and 50 effects running is timed against the same scene without the game's
// components. Prints microseconds, the baseline and the ratio.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "../tests/support/alloc_counter.cpp"
#include "engine/camera/camera.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/particle_system.h"
#include "game/play/CameraController.h"
#include "game/play/CountDownToPool.h"
#include "game/play/Click_JustShake.h"
#include "game/play/GameManager.h"
#include "game/play/PoolManager.h"
#include "game/state/SceneData.h"

namespace {

constexpr int kItemLayer = 6;
constexpr double kFrame = 1.0 / 60;

struct Measure {
    double micros;
    double allocations;
};

Measure time(int runs, const std::function<void()>& run) {
    for (int i = 0; i < 50; ++i) run();  // warm: pools filled, caches loaded
    testsupport::AllocationScope scope;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) run();
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    return {took.count() / runs, static_cast<double>(scope.count()) / runs};
}

void print(const char* what, Measure m, Measure base) {
    std::printf("%-44s %9.3f us  %6.2f allocs | baseline %9.3f us  %6.2f allocs | ratio %6.2f\n", what, m.micros,
                m.allocations, base.micros, base.allocations, m.micros / base.micros);
}

// Items spread over a 400 x 240 picture, tagged `tag` (untagged ones only collide).
void addItems(engine::Engine& eng, int count, const char* tag, bool withGameComponents, uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> x(-200, 200), y(-120, 120);
    for (int i = 0; i < count; ++i) {
        engine::GameObject& o = eng.createObject("Item" + std::to_string(i));
        o.layer = kItemLayer;
        o.tag = tag;
        o.transform().setPosition({x(rng), y(rng), 0});
        o.addComponent<engine::CircleCollider2D>().radius = 0.4f;
        o.addComponent<engine::SpriteRenderer>();
        if (withGameComponents) o.addComponent<Click_JustShake>();
    }
}

engine::GameObject& addStage(engine::Engine& eng, bool withGameComponents) {
    engine::GameObject& camera = eng.createObject("Main Camera");
    camera.tag = "MainCamera";
    camera.transform().setPosition({0, 0, -10});
    auto& cam = camera.addComponent<engine::Camera>();
    engine::GameObject& managers = eng.createObject("Managers");
    if (withGameComponents) {
        managers.addComponent<SceneData>().index = 3;
        managers.addComponent<PoolManager>();
        auto& gm = managers.addComponent<GameManager>();
        gm.mainCamera = &cam;
        gm.itemLayerMask = 1 << kItemLayer;
        managers.addComponent<CameraController>();
    }
    eng.step(kFrame);
    return managers;
}

// Finger 0 lands on `screen` this frame; the dispatch is then run directly, as often as timed.
void landFinger(engine::Engine& eng, engine::Vec2 screen) {
    engine::Input& in = eng.service<engine::Input>();
    for (const engine::Touch& t : std::vector<engine::Touch>(in.touches())) in.touchUp(t.fingerId, t.position);
    in.beginFrame();
    in.beginFrame();
    in.touchDown(0, screen);
    in.beginFrame();
}

void tapBench() {
    engine::Engine eng;
    addStage(eng, true);
    addItems(eng, 2000, "Untagged", false, 7);
    GameManager& gm = *GameManager::Instance;
    engine::Camera& cam = *gm.mainCamera;
    auto screenOf = [&](engine::Vec2 w) {
        const engine::Vec3 s = cam.worldToScreenPoint({w.x, w.y, 0});
        return engine::Vec2{s.x, s.y};
    };
    std::array<engine::CastHit, 6> hits{};
    auto& physics = engine::physics2D(eng);
    physics.sync(true);

    // A hit on an untagged item: the cast finds it, both passes pass over it.
    engine::GameObject* probe = eng.find("Item0");
    const engine::Vec2 onItem = probe->transform().position().xy();
    const Measure bareOnItem = time(20000, [&] { physics.circleCast(onItem, 0.28f, 1u << kItemLayer, hits); });
    landFinger(eng, screenOf(onItem));
    print("tap on an untagged item (2,000 items)", time(20000, [&] { gm.ClickMouse(); }), bareOnItem);

    // A tap on nothing: the empty-tap effect comes from its pool.
    const engine::Vec2 empty{500, 500};
    const Measure bareEmpty = time(20000, [&] { physics.circleCast(empty, 0.28f, 1u << kItemLayer, hits); });
    landFinger(eng, screenOf(empty));
    auto& pools = *PoolManager::Instance;
    gm.ClickMouse();  // makes the one effect the pool then keeps handing out
    engine::Ref<engine::GameObject> effect(eng.find("Effect_Touch_00"));
    print("tap on nothing, effect from its pool", time(20000, [&] {
              gm.ClickMouse();
              // Returned at once, so the pool always has it to hand out.
              if (effect && effect->activeSelf()) pools.effectForTouchPool.release(effect);
          }),
          bareEmpty);
}

void frameBench() {
    auto build = [](engine::Engine& eng, bool game) {
        addStage(eng, game);
        addItems(eng, 300, game ? "justShake" : "Untagged", game, 11);
        // 50 effects that live longer than the run.
        for (int i = 0; i < 50; ++i) {
            engine::GameObject* e;
            if (game) {
                PoolManager& pools = *PoolManager::Instance;
                e = pools.take(pools.getEffectForTargetPool,
                               engine::AssetRef<engine::Template>("Prefabs/Effects/Effect_ClickGet_00"), {});
            } else {
                e = &eng.instantiate(*engine::Assets::loadTemplate("Prefabs/Effects/Effect_ClickGet_00"));
            }
            e->getComponent<engine::ParticleSystem>()->looping = true;
            if (auto* timer = e->getComponent<CountDownToPool>()) timer->countTime = 1e9f;
            e->setActive(false);
            e->setActive(true);
        }
        eng.step(kFrame);
    };
    engine::Engine plain, stage;
    build(plain, false);
    const Measure base = time(2000, [&] { plain.step(kFrame); });
    build(stage, true);
    print("stage frame, 300 items + 50 effects", time(2000, [&] { stage.step(kFrame); }), base);
}

}  // namespace

int main() {
    engine::Assets::setRoot((std::filesystem::path(__FILE__).parent_path().parent_path() / "assets").string());
    std::printf("baseline of a tap: the bare circle cast at the same point; of a frame: the same scene\n"
                "without the stage controller, pools, camera controller, item kinds and expiry timers\n");
    tapBench();
    frameBench();
    return 0;
}
