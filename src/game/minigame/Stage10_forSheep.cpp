/*
 * Moves a sheep by tweens: one hop with a stretch when it is shown, then a chain of jumps for as
 * long as the shared MiniGame_findDog instance reports party time. onStep starts each jump, and
 * isJump holds the next one back until the routine's pause is over.
 */
#include "game/minigame/Stage10_forSheep.h"

#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/object_tweens.h"
#include "game/minigame/MiniGame_findDog.h"

namespace {

constexpr engine::Vec3 kHopHeight{0, 0.75f, 0};

// Up to the offset, then back down from wherever the first move ended.
void upAndDown(engine::GameObject& o, float upTime, float downTime) {
    // The second move starts only after upTime, when the object may be gone, so the callback keeps
    // a Ref and tests it.
    engine::Ref<engine::GameObject> self(&o);
    engine::tweenMove(o, o.transform().position() + kHopHeight, upTime)
        .setEase(engine::Ease::InSine)
        .onComplete([self, downTime] {
            if (self)
                engine::tweenMove(*self, self->transform().position() - kHopHeight, downTime)
                    .setEase(engine::Ease::OutSine);
        });
}

}  // namespace

void Stage10_forSheep::onShow() {
    animator = engine::Ref<engine::Animator>(getComponent<engine::Animator>());
    upAndDown(gameObject(), 0.25f, 0.2f);
    constexpr engine::Vec3 kSquash{0, 0.3f, 0};
    engine::Ref<engine::GameObject> self(&gameObject());
    // A y scale of 1 goes to 1.3 and back to 1, with the same times as the hop.
    engine::tweenScale(gameObject(), transform().localScale() + kSquash, 0.25f)
        .setEase(engine::Ease::InSine)
        .onComplete([self, kSquash] {
            if (self)
                engine::tweenScale(*self, self->transform().localScale() - kSquash, 0.2f).setEase(engine::Ease::OutSine);
        });
}

void Stage10_forSheep::onStep() {
    const MiniGame_findDog* game = MiniGame_findDog::instance.get();
    const bool party = game && game->isSpecialTime;
    if (animator) animator->speed = party ? 7.0f : 1.0f;
    if (!party || isJump) return;
    startRoutine(Jump(xSheep));
    // Jump has its own copy of the old sign, so this flip only affects the next jump.
    xSheep = -xSheep;
}

engine::Routine Stage10_forSheep::Jump(int facing) {
    engine::Random& random = engine().random();
    const float jumpTime = random.range(0.25f, 0.5f);
    // The move takes at most 0.5 + 0.4 = 0.9 seconds and the pause at least 1.5, so the sheep is
    // down again before the next jump reads its position.
    const float pause = random.range(1.5f, 2.0f);
    isJump = true;
    upAndDown(gameObject(), jumpTime, jumpTime - 0.1f);
    engine::tweenScaleAxis(gameObject(), engine::Axis::X, static_cast<float>(facing), 0.1f).setEase(engine::Ease::InSine);
    co_await engine::waitSeconds(pause);
    isJump = false;
}

ENGINE_REGISTER(Stage10_forSheep) {}
